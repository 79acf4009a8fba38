#pragma once
// The official sheets of the regional register books, drawn by our own
// code: a ruled form (title, farm number, sheet number, column headings
// and a fixed number of lines) with the rows written into its lines.

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

#include "platform/Db.h"
#include "platform/Informe.h"
#include "register/LibrosRegionales.h"

namespace registro {

// A column of a sheet: its heading (under an optional group heading shared
// by the columns beside it), its share of the width and its text per row.
struct ColumnaHoja {
  QString grupo;
  QString titulo;
  double ancho = 1;  // relative to the other columns
  std::function<QString(const db::Snapshot&)> valor;
  bool centrada = false;
};

// The form of one kind of sheet.
struct FormularioHoja {
  QString titulo;
  QStringList notas;  // smaller lines under the title
  QVector<ColumnaHoja> columnas;
  int lineas = 20;  // lines a sheet
  bool apaisado = true;
};

// What the sheets of one printing share.
struct DatosHoja {
  QString numExplotacion;
  qint32 ultimaHoja = 0;  // sheet n of the printing is ultimaHoja + n
  // When set, the rows are laid out by their own stored sheet: a new page
  // whenever it changes, numbered with it.
  std::function<QVariant(const db::Snapshot&)> hojaFila;
  bool enBlanco = false;  // a blank form: no farm or sheet number
};

// Lays the rows out on forms; at least one (empty) sheet.
informe::Documento DibujaHojas(const FormularioHoja& f, db::Snapshot& filas, const DatosHoja& datos);

// A column showing a field: text, a date day first, or a whole number;
// empty when the rows lack the field.
ColumnaHoja columnaTexto(const QString& grupo, const QString& titulo, double ancho, const QString& campo);
ColumnaHoja columnaFecha(const QString& grupo, const QString& titulo, double ancho, const QString& campo);
// The same, centred in its cell: short codes and counts.
ColumnaHoja columnaCentrada(const QString& grupo, const QString& titulo, double ancho, const QString& campo);

// The sheets of the regional books, named after their layouts.
// Madrid before 2012 (also the register menu's sheets).
FormularioHoja crMadrid();
// Madrid (2012) balance.
FormularioHoja crBalanceMadrid();
// Madrid (2012): entry and exit on one line, ten lines a sheet.
FormularioHoja crRegistroMadrid();
// Andalucía update sheet; the code column empty unless `mostrar`.
FormularioHoja crAndaluciaNuevo(bool reproductores, bool mostrar);
// Andalucía register listing.
FormularioHoja crAndalucia(bool reproductores, bool codigoGenealogico);
// Andalucía balance.
FormularioHoja crBalanceAndalucia(bool reproductores);
// Castilla y León: the males', reproducing or other females' sheet.
FormularioHoja CrCastillaLeon(Seleccion s);
// Castilla-La Mancha balance and update sheets.
FormularioHoja crBalanceCastillaMancha(bool reproductores);
FormularioHoja crCastillaManchaEjemplares(bool reproductores);
FormularioHoja crMurcia();
FormularioHoja crPortugal();
// The farm's locality and province print under its holder.
FormularioHoja CrExtremadura(const TitularExplotacion& t, const QString& localidad = {},
                             const QString& provincia = {});
FormularioHoja CrBalanceExtremadura(const TitularExplotacion& t);

// The titles.
QString TituloActualizacionAndalucia(bool reproductores);
QString TituloBalanceAndalucia(bool reproductores);
QString TituloCastillaMancha(bool reproductores);

// The blank official sheets of the Andalucía book, in the menu's order.
struct HojaEnBlanco {
  const char* ventana;
  const char* diseno;
  FormularioHoja formulario;
};
const QVector<HojaEnBlanco>& HojasEnBlancoAndalucia();

}  // namespace registro
