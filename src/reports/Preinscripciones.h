#pragma once
// The pre-registrations kept in the outside animal registry's database, read
// through ODBC (only read), and their report with payment, label and
// laboratory data.

#include <QString>
#include <QVector>
#include <functional>

#include "herds/RegistroExterno.h"
#include "platform/Informe.h"

namespace db {
class Database;
}

namespace reports::preinscripciones {

// The connection settings live with the program's configuration.
using herds::registroexterno::CadenaConexion;
using herds::registroexterno::Conexion;
using herds::registroexterno::GuardaConexion;
using herds::registroexterno::LeeConexion;

// One pre-registration with every text the report prints.
struct Preinscripcion {
  qint64 idEjemplar = 0;
  qint64 idEjemplarSolicitud = 0;
  QString fecha, idVeterinario, veterinario, codigoGanaderia;
  QString ganaderoPago, fechaPago, medioPago, numEjemplaresPago, importePago;
  QString fechaEtiqueta, usuarioEtiqueta, zonaEtiqueta, grupoEtiqueta;
  QString nombreAnimal, nacimientoAnimal, sexoAnimal, codigoAnimal, padreAnimal, madreAnimal, microchipAnimal,
      capaAnimal, fechaPreinscripcion, dictamenLaboratorio, cabezaAnimal, extremidadesAnimal, cuerpoAnimal,
      cicatricesAnimal;
};

// Reads every pre-registration of the report with its details, in the
// registry's herd code order. seguir() is asked between records (it may
// throw to stop). Throws std::runtime_error with a Spanish message naming
// the cause (never the password) when the registry cannot be read. Runs on
// the calling thread with its own connection.
QVector<Preinscripcion> Lee(const Conexion& c, const std::function<void(int hechos, int total)>& avance = {});

// The report of the pre-registrations.
informe::Documento Informe(const QVector<Preinscripcion>& filas);

}  // namespace reports::preinscripciones
