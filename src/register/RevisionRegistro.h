#pragma once
// The revision of provisional entries (T_REGISTROTEMP): their list and the
// register's in several views, the declared mark, and the copy of the
// provisional entries into the book.

#include <QDate>
#include <QString>

#include "platform/Db.h"

namespace registro {

enum class VistaRevision { Normal, Registro, Declarado, NoDeclarado };
enum class SexoRevision { Ninguno, Machos, Hembras };
enum class OrdenRevision { Ninguno, Crotal, Nombre, FechaMovimiento, FechaNacimiento, Identificacion };

struct ConsultaRevision {
  VistaRevision vista = VistaRevision::Normal;
  qint32 idExplotacion = -1;  // -1: every farm
  SexoRevision sexo = SexoRevision::Ninguno;
  OrdenRevision orden = OrdenRevision::Ninguno;
};
// The rows of a view, each with its animal's identification, name, sex and
// birth date.
db::Snapshot DameListaRevision(const ConsultaRevision& c);

// Turns the declared mark of the row over (provisional or register entry).
void CambiaDeclaradoRevision(VistaRevision vista, qint64 idRegistro);

// Animals of that sex in the database on that day (alta before, baja after
// or none), as text.
QString CalculaBalance(const QString& sexo, const QDate& fecha);

// Copies the listed provisional entries into the book, with their sense,
// guide, line, sheet and balances, and deletes exactly those copied; one
// transaction. Gives the number copied.
int ActualizaLibroRegistro(const db::Snapshot& provisionales);

// The register entries declared or not, with animal and farm name.
db::Snapshot DameMovimientosDeclarados(bool declarados);
// Marks the entry as not declared.
void OcultaMovimiento(qint64 idRegistro);

}  // namespace registro
