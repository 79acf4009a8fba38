/*
 * Runs the register check and lays out the rows it left as a printable list. The two functions
 * hand nothing to each other directly: the report reads the table t_coherencia_registro, so it
 * shows the last recorded check, whenever that was.
 */
#include "tools/Coherencia.h"

#include "register/CoherenciaRegistro.h"

namespace tools {

namespace {
using informe::mm;
}  // namespace

bool ComprobarCoherencias(db::Database& bd, const std::function<void(int, int)>& avance) {
  bool correcta = false;
  bd.transaccion([&] {
    // The check and the note of its result share the transaction, so an exception from `avance`
    // leaves before anything is committed.
    correcta = registro::CompruebaCoherenciaRegistro(bd, true, {}, false, avance);
    registro::AnotaResultadoCoherencia(bd, correcta);
  });
  return correcta;
}

informe::Documento InformeCoherencia(db::Database& bd) {
  const QString titulo = QStringLiteral("Coherencia del Libro Registro");
  informe::Documento doc(titulo, true);
  db::Snapshot filas;
  // Without the table the snapshot stays empty and the report is still made, with its heading and
  // its count.
  if (registro::ExisteTabla(QStringLiteral("t_coherencia_registro"), bd))
    filas = bd.snapshot(QStringLiteral(
        "SELECT fecha, a_explotaciones, nombre_explotacion, numeroexplotacion, a_fichas, nombre_ficha, "
        "numeroidentificacion, codigoG, a_registro, fechaaltabaja, descripcion FROM t_coherencia_registro "
        "ORDER BY rowid"));
  const QString cuenta = QStringLiteral("Incoherencias encontradas: %1").arg(filas.recordCount());
  informe::Redactor r(doc, informe::cabeceraListado(titulo, cuenta));
  // The last member of each column names a field of the query above, so the two must change
  // together. The widths add up to 267 mm; a wider column needs a narrower one to keep that total.
  const QVector<informe::Columna> columnas = {
      {QStringLiteral("Fecha"), mm(18), Qt::AlignLeft, QStringLiteral("fecha")},
      {QStringLiteral("Expl."), mm(11), Qt::AlignRight, QStringLiteral("a_explotaciones")},
      {QStringLiteral("Explotación"), mm(36), Qt::AlignLeft, QStringLiteral("nombre_explotacion")},
      {QStringLiteral("Nº Explotación"), mm(24), Qt::AlignLeft, QStringLiteral("numeroexplotacion")},
      {QStringLiteral("Ejemp."), mm(12), Qt::AlignRight, QStringLiteral("a_fichas")},
      {QStringLiteral("Nombre"), mm(26), Qt::AlignLeft, QStringLiteral("nombre_ficha")},
      {QStringLiteral("Identificación"), mm(27), Qt::AlignLeft, QStringLiteral("numeroidentificacion")},
      {QStringLiteral("Código"), mm(20), Qt::AlignLeft, QStringLiteral("codigoG")},
      {QStringLiteral("Apunte"), mm(12), Qt::AlignRight, QStringLiteral("a_registro")},
      {QStringLiteral("Fecha Alta/Baja"), mm(18), Qt::AlignLeft, QStringLiteral("fechaaltabaja")},
      {QStringLiteral("Descripción"), mm(63), Qt::AlignLeft, QStringLiteral("descripcion")}};
  informe::OpcionesTabla o;
  o.cuerpo = informe::Fuente().tam(8);
  o.cabecera = informe::Fuente().tam(8).bold();
  informe::tabla(r, filas, columnas, o);
  // The writer works on `doc`, so it is finished before the document is returned.
  r.termina();
  return doc;
}

}  // namespace tools
