#pragma once
// The work report of one farm's book: its entries (or each animal's last
// entry) filtered and sorted as chosen, with the counts of animals.

#include <QString>

#include "platform/Db.h"
#include "platform/Informe.h"

namespace registro {

struct FiltrosInformeRegistro {
  enum class Estado { Todos, Altas, Bajas } estado = Estado::Todos;
  enum class Sexo { Ambos, Machos, Hembras } sexo = Sexo::Ambos;
  enum class Ejemplares { Todos, Vivos, Muertos } ejemplares = Ejemplares::Todos;
  enum class Orden { FechaMovimiento, Identificacion, NumeroGuia, OchoDigitos, CuatroDigitos } orden =
      Orden::FechaMovimiento;
  bool registrosUnicos = false;  // only the last entry of each animal
};

// The filters of the work report window, read by frmInformeRegistroTrabajo.
inline FiltrosInformeRegistro filtrosInformeRegistroTrabajo;

struct DatosInformeRegistro {
  db::Snapshot filas;  // the 22 columns of the report
  qint64 animales = 0, machos = 0, hembras = 0;
};
// Selects the report's rows; the last-entry mode first fills T_TEMP with
// each animal's latest entry on the farm.
DatosInformeRegistro DameDatosInformeRegistroTrabajo(qint32 idExplotacion, const FiltrosInformeRegistro& f);

// The pages of the report.
informe::Documento InformeRegistroTrabajo(const QString& titulo, const DatosInformeRegistro& d);

}  // namespace registro
