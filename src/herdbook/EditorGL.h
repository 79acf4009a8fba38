#pragma once
// Which animals the GL3 and GL4 may still declare: the filter of the
// inclusion editor, the list it gives, excluding and including again (each
// one transaction) and the printed list.

#include <QDate>
#include <QString>
#include <QVector>

#include "platform/Db.h"
#include "platform/Informe.h"

namespace herdbook {

struct FiltroEditor {
  enum class Tipo { GL3, GL4 } tipo = Tipo::GL3;
  QString guarismoDesde, guarismoHasta;  // compared as text: "015"
  enum class Sexo { Macho, Hembra, Ambos } sexo = Sexo::Ambos;
  enum class Situacion { Alta, Baja, Todos } situacion = Situacion::Todos;
  enum class Excluidos { Si, No, Todos } excluidos = Excluidos::Todos;
  QString anoBaja;  // a whole number, or ""
  QString crotal;
  enum class Orden { Codigo, NumIdentificacion } orden = Orden::Codigo;
};

// "" when the filter can be used; otherwise why not.
QString CompruebaFiltroEditor(const FiltroEditor& f);
// The current herd's animals that pass the filter, in its order: declarado
// (the type's flag), nombre, numeroidentificacion, destino, fechabaja,
// causabaja, guarismo, codigo (A_FICHAS) and COD.
db::Snapshot EjemplaresEditor(const FiltroEditor& f);

// Sets the type's exclusion flag on the animals.
void ExcluyeEditor(FiltroEditor::Tipo t, const QVector<qint64>& animales);
// Includes the animals again: their rows in the saved documents of the type
// deleted, the flag cleared and the document date emptied. One transaction.
void RecuperaEditor(FiltroEditor::Tipo t, const QVector<qint64>& animales);

// The two titles of the printed list.
QString Titulo1Editor(const FiltroEditor& f, const QString& ganaderia, const QDate& hoy);
QString Titulo2Editor(const FiltroEditor& f);
// The printed list of these animals (the last filtering), in the filter's
// order: by the code text or by identification number.
informe::Documento InformeEditor(const FiltroEditor& f, const QVector<qint64>& animales, const QDate& hoy);

}  // namespace herdbook
