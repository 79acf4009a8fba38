/*
 * Builds the printed record of one animal in two stages joined by the work table
 * T_FICHAINDIVIDUAL. The first stage rewrites that table from the characteristics, score and grade
 * tables. The second reads the identity from T_FICHAS and the lines back from the work table, and
 * lays both out on the page. The fill has to run before the layout and for the same animal, or the
 * record shows whatever lines the table still held for it. The viewer window runs the two in that
 * order inside the job it hands to preparaAlMostrar, and adds the default photo.
 */
#include "reports/FichaIndividual.h"

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "grading/HojasTienta.h"

namespace reports {

void RellenaFichaIndividual(db::Database& bd, qint32 idFicha) {
  // The SELECT lists below fill these columns by position, so a column added or moved here must be
  // added or moved in all five queries.
  const QStringList columnas = {QStringLiteral("a_fichas"),       QStringLiteral("Apartado"),
                                QStringLiteral("Subapartado"),    QStringLiteral("Caracteristica"),
                                QStringLiteral("Valor"),          QStringLiteral("Tipo")};
  // The array order is the section order of the record: 5, 4, 3, 1, 2. The layout sorts the lines
  // by A_FichaIndividual and not by Tipo, so it relies on the rows being numbered as they are
  // inserted.
  const QString fuentes[] = {
      // Characteristics: the subapartado is required.
      QStringLiteral("SELECT ?, ifnull(a.Descripcion, ''), ifnull(s.Descripcion, ''), ifnull(t.Descripcion, ''), "
                     "c.CodCaracteristica, 5 FROM T_CARACTERISTICAS c "
                     "INNER JOIN T_SUBAPARTADOS s ON c.A_SubApartados = s.A_SubAPartados "
                     "LEFT JOIN T_APARTADOS a ON c.A_Apartados = a.A_Apartados "
                     "LEFT JOIN T_TIPOS_CARACTERISTICAS t ON c.A_Tipos_Caracteristicas = t.A_Tipos_Caracteristicas "
                     "WHERE c.A_Fichas = ? ORDER BY c.A_Caracteristricas"),
      QStringLiteral("SELECT ?, ifnull(n.Apartado, ''), ifnull(p.Descripcion, ''), '', '', 4 FROM T_NOTAS_LIDIA n "
                     "LEFT JOIN T_PUNTUACIONES_LIDIA p ON n.A_Puntuaciones_Lidia = p.A_Puntuaciones_Lidia "
                     "WHERE n.A_Fichas = ? ORDER BY n.A_Notas_Calificaciones"),
      QStringLiteral("SELECT ?, ifnull(n.Apartado, ''), ifnull(p.Descripcion, ''), '', '', 3 FROM T_NOTAS_TIENTA n "
                     "LEFT JOIN T_PUNTUACIONES_TIENTA p ON n.A_Puntuaciones_Tienta = p.A_Puntuaciones_Tienta "
                     "WHERE n.A_Fichas = ? ORDER BY n.A_Notas_Calificaciones"),
      // Grades: the grade type is required.
      QStringLiteral("SELECT ?, ifnull(k.Descripcion, ''), ifnull(s.Descripcion, ''), t.Descripcion, "
                     "c.CodCalificacionLidia, 1 FROM T_CALIFICACIONES_LIDIA c "
                     "INNER JOIN T_TIPOS_CALIFICACIONES_LIDIA t "
                     "ON c.A_Tipos_Calificaciones_Lidia = t.A_Tipos_Calificaciones_Lidia "
                     "LEFT JOIN T_CATEGORIAS_LIDIA k ON c.A_Categorias_Lidia = k.A_Categorias_Lidia "
                     "LEFT JOIN T_SUBCATEGORIAS_LIDIA s ON c.A_Subcategorias_Lidia = s.A_Subcategorias_Lidia "
                     "WHERE c.A_Fichas = ? ORDER BY c.A_Calificaciones_Lidia"),
      QStringLiteral("SELECT ?, ifnull(k.Descripcion, ''), ifnull(s.Descripcion, ''), t.Descripcion, "
                     "c.CodCalificacionTienta, 2 FROM T_CALIFICACIONES_TIENTA c "
                     "INNER JOIN T_TIPOS_CALIFICACIONES_TIENTA t "
                     "ON c.A_Tipos_Calificaciones_Tienta = t.A_Tipos_Calificaciones_Tienta "
                     "LEFT JOIN T_CATEGORIAS_TIENTA k ON c.A_Categorias_Tienta = k.A_Categorias_Tienta "
                     "LEFT JOIN T_SUBCATEGORIAS_TIENTA s ON c.A_Subcategorias_Tienta = s.A_Subcategorias_Tienta "
                     "WHERE c.A_Fichas = ? ORDER BY c.A_Calificaciones_Tienta"),
  };
  db::rehaceTablaTrabajo(bd, QStringLiteral("T_FICHAINDIVIDUAL"), columnas, [&](const QString& destino) {
    // The table name comes from rehaceTablaTrabajo as destino, so the insert must not name
    // T_FICHAINDIVIDUAL itself.
    const QString inserta = QStringLiteral("INSERT INTO %1 (%2) ").arg(destino, columnas.join(QStringLiteral(", ")));
    // The id is bound twice: first as the value stored in a_fichas, then as the filter of the
    // WHERE. A new source needs both placeholders in that order.
    for (const QString& f : fuentes) bd.execute(inserta + f, {idFicha, idFicha});
  });
}

namespace {

// Heads a section by the Tipo number that the queries above write as a constant. A number outside
// 1 to 5 gives an empty heading, so a sixth source needs its case here too.
QString tituloTipo(int tipo) {
  switch (tipo) {
    case 5: return QStringLiteral("Características");
    case 4: return QStringLiteral("Puntuaciones de lidia");
    case 3: return QStringLiteral("Puntuaciones de tienta");
    case 1: return QStringLiteral("Calificaciones de lidia");
    case 2: return QStringLiteral("Calificaciones de tienta");
  }
  return {};
}

}  // namespace

// Works down the page with r.y as the cursor: title, identity beside the photo frame,
// observations, then the table of lines. A null photo is allowed.
informe::Documento DocumentoFichaIndividual(db::Database& bd, qint32 idFicha, const QImage& foto) {
  using informe::mm;
  informe::Documento d(QStringLiteral("Ficha Individual"));
  const db::Snapshot a = bd.snapshot(
      QStringLiteral("SELECT A_Fichas, FechaBaja, cg(Sigla, FechaNacimiento, Sexo, Numero, 7) AS CodGenH, "
                     "FechaNacimiento, FechaUltimoParto, Nombre, Numero, Observaciones, Sexo, Sigla, "
                     "NumeroIdentificacion FROM T_FICHAS WHERE A_Fichas = ?"),
      {idFicha});
  informe::Redactor r(d);
  const informe::Fuente normal = informe::Fuente().tam(10);
  r.texto(QRectF(r.izquierda(), r.y, r.anchoUtil(), mm(8)), QStringLiteral("Ficha Individual"),
          informe::Fuente().tam(16).bold(), Qt::AlignHCenter | Qt::AlignTop);
  r.y += mm(12);
  // A 3:2 frame for the photo at the right, the identity at the left.
  const QRectF marco(r.derecha() - mm(60), r.y, mm(60), mm(40));
  // The frame is drawn even without a photo, so the identity column keeps its width in either
  // case.
  r.caja(marco);
  if (!foto.isNull()) r.imagen(marco, foto);
  // One identity row of 6 mm. The value starts 38 mm from the left margin and its width takes off
  // 40 mm, so it ends 2 mm before the photo frame.
  auto campo = [&](const QString& etiqueta, const QString& valor) {
    r.texto(QRectF(r.izquierda(), r.y, mm(38), mm(6)), etiqueta, normal.bold());
    r.texto(QRectF(r.izquierda() + mm(38), r.y, marco.left() - r.izquierda() - mm(40), mm(6)), valor, normal);
    r.y += mm(6);
  };
  const auto texto = [&a](const char* c) { return core::LeeCampo(a, QString::fromLatin1(c)); };
  const auto fecha = [&a](const char* c) { return informe::fecha(a.campo(QString::fromLatin1(c))); };
  campo(QStringLiteral("Nombre:"), texto("Nombre"));
  campo(QStringLiteral("Código:"), texto("CodGenH"));
  // Just M and H are spelled out; another value, also an empty one, is printed as stored.
  campo(QStringLiteral("Sexo:"), texto("Sexo") == QLatin1String("M")   ? QStringLiteral("Macho")
                                 : texto("Sexo") == QLatin1String("H") ? QStringLiteral("Hembra")
                                                                       : texto("Sexo"));
  campo(QStringLiteral("Nacimiento:"), fecha("FechaNacimiento"));
  campo(QStringLiteral("Identificación:"), texto("NumeroIdentificacion"));
  campo(QStringLiteral("Último parto:"), fecha("FechaUltimoParto"));
  campo(QStringLiteral("Baja:"), fecha("FechaBaja"));
  // The seven rows above take 42 mm and the frame 40 mm, so the text now ends lower. The maximum
  // keeps what follows below the photo if rows are ever taken out.
  r.y = std::max(r.y, marco.bottom()) + mm(3);
  const QString observaciones = texto("Observaciones");
  if (!observaciones.isEmpty()) {
    r.parrafo(QStringLiteral("Observaciones: ") + observaciones, normal);
    r.y += mm(2);
  }
  const db::Snapshot lineas = bd.snapshot(
      QStringLiteral("SELECT Tipo, Apartado, Subapartado, Caracteristica, Valor FROM T_FICHAINDIVIDUAL "
                     "WHERE a_fichas = ? ORDER BY A_FichaIndividual"),
      {idFicha});
  informe::OpcionesTabla o;
  informe::Grupo tipo;
  tipo.campo = QStringLiteral("Tipo");
  tipo.titulo = [](const db::Snapshot& s) { return tituloTipo(s.campo(QStringLiteral("Tipo")).toInt()); };
  tipo.textoTotal.clear();
  tipo.columnaExcel = QStringLiteral("Tipo");
  // The Excel column gets the same wording as the heading on paper, in place of the stored number.
  tipo.valorExcel = [](const db::Snapshot& s) { return tituloTipo(s.campo(QStringLiteral("Tipo")).toInt()); };
  informe::Grupo apartado;
  apartado.campo = QStringLiteral("Apartado");
  apartado.textoTotal.clear();
  apartado.columnaExcel = QStringLiteral("Apartado");
  o.grupos = {tipo, apartado};
  // The last column takes what the first two leave: they add up to the 150 mm subtracted there, so
  // a change to either width has to change that figure as well.
  const QVector<informe::Columna> columnas = {
      {QStringLiteral("Subapartado"), mm(70), Qt::AlignLeft, QStringLiteral("Subapartado")},
      {QStringLiteral("Característica"), mm(80), Qt::AlignLeft, QStringLiteral("Caracteristica")},
      {QStringLiteral("Valor"), r.anchoUtil() - mm(150), Qt::AlignLeft, QStringLiteral("Valor")}};
  // An animal without characteristics, scores or grades still gets its identity page, just without
  // a table.
  if (!lineas.vacio()) informe::tabla(r, lineas, columnas, o);
  r.termina();
  return d;
}

}  // namespace reports

frmFichaIndividual::frmFichaIndividual(QWidget* padre) : VisorInforme(padre) {
  setObjectName(QStringLiteral("frmFichaIndividual"));
  // The window frees itself on closing, so it has to be created with new and its pointer not used
  // afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  ofreceWord(false);
  anadeBotonPdf(QStringLiteral("Informe"));
  setWindowTitle(g::tituloAplicacion);
  // idFicha is still 0 while the constructor runs. The outer lambda reads it when called, and the
  // inner one carries a copy, so the job itself uses no member of the window.
  preparaAlMostrar([this] {
    return [id = idFicha] {
      db::Database& bd = core::bd();
      reports::RellenaFichaIndividual(bd, id);
      return reports::DocumentoFichaIndividual(bd, id, grading::FotoPredeterminada(id));
    };
  });
}

void frmFichaIndividual::FitToImage() { resize(size()); }
