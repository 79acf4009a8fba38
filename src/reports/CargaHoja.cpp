/*
 * Fills one DatosHoja with what an animal's sheet prints, reading it step by step from the
 * database. CargaHoja drives the rest: one joined query gives the animal, its parents and its
 * grandparents by key, and buscaGeneracion then adds the older generations by code. Each pedigree
 * step reads the codes that the step before left in antepasados, so the generations have to be
 * loaded from the youngest up. CriasDe and the two picture readers work alone from the database
 * and their arguments, apart from the current herd that ImagenGanaderia takes from g::idGanaderia.
 * With soloCabecera the function returns early, after the calves and the herd's pictures.
 */
#include "reports/CargaHoja.h"

#include <QFileInfo>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "core/Resenas.h"
#include "core/TextosAnimal.h"
#include "platform/Archivos.h"
#include "platform/CodigoGenealogico.h"
#include "platform/Db.h"
#include "platform/LectorImagen.h"

namespace reports {

namespace {

const QChar kCR(13);

QString texto(const QVariant& v) { return core::TextoDeValor(v, false); }

// The ancestors of one generation found by the codes the sheet shows for
// their children: a code is looked up in every herd and its first animal
// (lowest key) gives its father and mother. A code not found leaves both
// positions empty; a found animal without a parent gives that parent empty.
void buscaGeneracion(db::Database& bd, DatosHoja& h, const QStringList& hijos) {
  QStringList codigos;
  for (const QString& ruta : hijos) {
    // value() gives an empty Antepasado for a position that was never stored, so a gap in the
    // pedigree simply adds no code here.
    const QString c = h.antepasados.value(ruta).cg;
    if (!c.isEmpty()) codigos << c;
  }
  // With no codes the IN list would be empty and no parent could be found, so the whole line of
  // ancestors ends here.
  if (codigos.isEmpty()) return;
  const QString expr = cg::expresionSql();
  db::Params p;
  for (const QString& c : codigos) p << c;
  // The same code expression is selected and compared, so each row can be matched back to its code
  // below. A code shared by two positions is bound twice, which does not change the rows. The
  // ORDER BY matters: the loop below keeps the first row of each code, hence the lowest key.
  const db::Snapshot rs = bd.snapshot(QStringLiteral("SELECT %1 AS cg, A_Padre, A_Madre FROM T_FICHAS WHERE %1 "
                                                     "COLLATE ES IN (%2) ORDER BY A_Fichas")
                                          .arg(expr, db::marcas(codigos.size())),
                                      p);
  QHash<QString, QPair<QVariant, QVariant>> primero;  // folded code -> parents
  for (const auto& f : rs.filas()) {
    // The query matches under the ES collation, so a row's code may be spelled differently from
    // the one asked for. Both sides are folded, here and in the final lookup, so that they meet in
    // the hash.
    const QString k = db::pliegaTexto(texto(f[0]));
    if (!primero.contains(k)) primero.insert(k, {f[1], f[2]});
  }
  // The parents' own fields in two reads.
  QList<qint32> ids;
  // Null and non-positive parent keys are left out of the reads. The same parent may appear more
  // than once, which only repeats a value in the IN lists.
  for (const auto& par : std::as_const(primero))
    for (const QVariant& v : {par.first, par.second})
      if (!v.isNull() && v.toInt() > 0) ids << v.toInt();
  QHash<qint32, Antepasado> datos;
  if (!ids.isEmpty()) {
    db::Params pi;
    for (qint32 id : ids) pi << id;
    const db::Snapshot a =
        bd.snapshot(QStringLiteral("SELECT A_Fichas, %1 AS cg, Nombre FROM T_FICHAS WHERE A_Fichas IN (%2)")
                        .arg(expr, db::marcas(ids.size())),
                    pi);
    // The third field stays empty until the tienta codes are joined into it below.
    for (const auto& f : a.filas()) datos.insert(f[0].toInt(), {texto(f[1]), texto(f[2]).toUpper(), {}});
    const db::Snapshot n = bd.snapshot(QStringLiteral("SELECT n.A_Fichas, p.CodPuntuacionTienta FROM T_NOTAS_TIENTA n "
                                                      "LEFT JOIN T_PUNTUACIONES_TIENTA p "
                                                      "ON p.A_Puntuaciones_Tienta = n.A_Puntuaciones_Tienta "
                                                      "WHERE n.A_Fichas IN (%1) ORDER BY n.rowid")
                                           .arg(db::marcas(ids.size())),
                                       pi);
    // An animal can have several tienta notes, so its codes are gathered in rowid order and joined
    // with a hyphen: "A" then "B" becomes "A-B". An animal without notes gets an empty text.
    QHash<qint32, QStringList> codigosTienta;
    for (const auto& f : n.filas()) codigosTienta[f[0].toInt()] << texto(f[1]);
    for (auto it = datos.begin(); it != datos.end(); ++it) it->extra = codigosTienta.value(it.key()).join(QLatin1Char('-'));
  }
  for (const QString& ruta : hijos) {
    const QString c = h.antepasados.value(ruta).cg;
    if (c.isEmpty()) continue;
    const auto it = primero.constFind(db::pliegaTexto(c));
    // When the code matched no animal, the two parent positions are not inserted at all, and later
    // lookups read them as empty.
    if (it == primero.cend()) continue;
    const QVariant padre = it->first, madre = it->second;
    // The path grows by one letter: from "PP" this stores "PPP", and the next line "PPM". A parent
    // key without a row in datos gives an empty Antepasado, just as a null one does, and the next
    // generation skips it because its code is empty.
    h.antepasados.insert(ruta + QLatin1Char('P'), padre.isNull() ? Antepasado{} : datos.value(padre.toInt()));
    h.antepasados.insert(ruta + QLatin1Char('M'), madre.isNull() ? Antepasado{} : datos.value(madre.toInt()));
  }
}

}  // namespace

const QStringList& posicionesPedigri() {
  static const QStringList p = [] {
    QStringList l{QStringLiteral("P"), QStringLiteral("M")};
    // The list feeds itself: entry i appends its own father and mother. "P" adds "PP" and "PM",
    // "M" adds "MP" and "MM", "PP" adds "PPP" and "PPM", until the list holds 2 + 4 + 8 + 16 = 30
    // paths. CargaHoja slices the list by index, so this order must not change.
    for (int i = 0; l.size() < 30; ++i) l << l[i] + QLatin1Char('P') << l[i] + QLatin1Char('M');
    return l;
  }();
  return p;
}

QVector<Cria> CriasDe(db::Database& bd, qint32 idFicha, Progenitor progenitor) {
  const bool deMadre = progenitor == Progenitor::Madre;
  // The two column names swap with the parent asked for. For a mother the rows are filtered on
  // A_Madre and the join `o` follows A_Padre; for a father it is the reverse. The left joins keep
  // calves whose other parent or destination is unknown.
  const db::Snapshot rs = bd.snapshot(
      QStringLiteral("SELECT f.A_Fichas, f.CausaBaja, f.Numero, f.FechaNacimiento, f.Sexo, f.Nombre, "
                     "f.NumeroIdentificacion, f.PuntuaTemp, o.Sigla, o.Numero, o.FechaNacimiento, o.Nombre, "
                     "o.PuntuaTemp, d.codDestino, d.Descripcion FROM T_FICHAS f "
                     "LEFT JOIN T_FICHAS o ON o.A_Fichas = f.%1 "
                     "LEFT JOIN T_DESTINOS d ON d.A_Destinos = f.A_Destinos "
                     "WHERE f.%2 = ? AND f.A_Fichas <> 1 ORDER BY f.FechaNacimiento, f.A_Fichas")
          .arg(deMadre ? QStringLiteral("A_Padre") : QStringLiteral("A_Madre"),
               deMadre ? QStringLiteral("A_Madre") : QStringLiteral("A_Padre")),
      {idFicha});
  QVector<Cria> crias;
  crias.reserve(rs.recordCount());
  for (const auto& f : rs.filas()) {
    Cria c;
    c.idFicha = f[0].toInt();
    c.causaBaja = texto(f[1]);
    const QDate nace = db::aFecha(f[3]);
    c.nGuarismo = cg::numero000(texto(f[2]));
    // The slash is added only together with the birth part, so a calf without a valid birth date
    // shows its number alone.
    if (nace.isValid()) c.nGuarismo += QLatin1Char('/') + cg::guarismo(nace, 2);
    c.sexo = texto(f[4]);
    c.nombre = texto(f[5]);
    // Only the last four characters of the identification are shown; a shorter one is kept whole.
    c.idHijo = texto(f[6]).right(4);
    c.puntos = texto(f[7]);
    c.siglaOtro = texto(f[8]);
    c.numeroOtro = cg::numero000(texto(f[9]));
    c.guarismoOtro = cg::guarismo(db::aFecha(f[10]), 2);
    c.nombreOtro = texto(f[11]);
    c.puntosOtro = texto(f[12]);
    c.codDestino = texto(f[13]);
    c.destino = texto(f[14]);
    crias << c;
  }
  return crias;
}

QImage ImagenGanaderia(db::Database& bd, const QString& sufijo) {
  const QString sigla = texto(bd.scalar(QStringLiteral("SELECT Sigla FROM T_GANADERIAS WHERE A_Ganaderias = ?"),
                                        {g::idGanaderia}));
  const QString nombre = sigla + sufijo;
  // Without a sigla the name would be just the suffix, so that case gives a null image. The name
  // comes from stored data and must pass nombreSeguro before it is joined to the folder.
  if (sigla.isEmpty() || !archivos::nombreSeguro(nombre)) return {};
  return imagen::ParaImprimir(archivos::ruta(QStringLiteral("DivHie/") + nombre), kCajaEmblemaHoja);
}

QImage FotoPredeterminadaHoja(db::Database& bd, qint32 idFicha) {
  const db::Snapshot rs = bd.snapshot(
      QStringLiteral("SELECT archivo FROM T_FOTOS WHERE A_FICHAS = ? AND predeterminada <> 0 ORDER BY A_FOTOS"),
      {idFicha});
  // Several photos may be marked as default. One with an empty or rejected name, or whose image
  // does not load, is passed over and the next is tried.
  for (const auto& f : rs.filas()) {
    const QString nombre = texto(f[0]);
    if (nombre.isEmpty() || !archivos::nombreSeguro(nombre)) continue;
    const QImage img = imagen::ParaImprimir(archivos::ruta(QStringLiteral("fotos/") + nombre), kCajaFotoHoja);
    if (!img.isNull()) return img;
  }
  return {};
}

DatosHoja CargaHoja(db::Database& bd, qint32 idFicha, const OpcionesHoja& o) {
  DatosHoja h;
  h.idFicha = idFicha;
  // The animal, its parents and grandparents in one read.
  struct Alias {
    const char* ruta;
    const char* alias;
    const char* hijo;
    const char* columna;
  };
  // The order counts twice. A grandparent's join refers to the alias of its child, so "p" and "m"
  // must come before "pp" to "mm", and the row is later read back in this same order.
  static const Alias kAlias[] = {{"P", "p", "f", "A_Padre"},  {"M", "m", "f", "A_Madre"},
                                 {"PP", "pp", "p", "A_Padre"}, {"PM", "pm", "p", "A_Madre"},
                                 {"MP", "mp", "m", "A_Padre"}, {"MM", "mm", "m", "A_Madre"}};
  // These eight columns are read by position as f[0] to f[7]; adding one here means moving the
  // start index of the ancestors too.
  QString columnas = QStringLiteral("f.PuntuaTemp, f.Nombre, %1 AS cg, f.NumeroIdentificacion, d.Descripcion, "
                                    "f.Resena, f.Sexo, f.FechaNacimiento")
                         .arg(cg::expresionSql(QStringLiteral("f")));
  QString uniones;
  for (const Alias& a : kAlias) {
    const QString al = QString::fromLatin1(a.alias);
    columnas += QStringLiteral(", %1.A_Fichas, %1.Nombre, %1.PuntuaTemp, %2").arg(al, cg::expresionSql(al));
    uniones += QStringLiteral(" LEFT JOIN T_FICHAS %1 ON %1.A_Fichas = %2.%3")
                   .arg(al, QString::fromLatin1(a.hijo), QString::fromLatin1(a.columna));
  }
  const db::Snapshot rs = bd.snapshot(QStringLiteral("SELECT %1 FROM T_FICHAS f%2 "
                                                     "LEFT JOIN T_DESTINOS d ON d.A_Destinos = f.A_Destinos "
                                                     "WHERE f.A_Fichas = ?")
                                          .arg(columnas, uniones),
                                      {idFicha});
  if (!rs.vacio()) {
    const auto& f = rs.filas().first();
    h.existe = true;
    h.puntuacion = texto(f[0]);
    h.nombre = texto(f[1]);
    h.cg = texto(f[2]);
    h.numeroIdentificacion = texto(f[3]);
    h.destino = texto(f[4]);
    h.sexo = texto(f[6]);
    // The flag is true for a stored sex of exactly "M", so sexo has to be set before this line.
    h.resena = core::DameTextoResenas(texto(f[5]), h.sexo == QLatin1String("M"));
    const QDate nace = db::aFecha(f[7]);
    if (nace.isValid()) h.fechaNacimiento = nace.toString(QStringLiteral("dd/MM/yyyy"));
    // Ancestors start after the animal's eight columns and take four each: key, name, score, code.
    // "P" is at 8 to 11, "M" at 12 to 15 and "PP" at 16 to 19.
    int i = 8;
    for (const Alias& a : kAlias) {
      // A null key means that the left join found no such ancestor, so its position is left out of
      // the hash.
      if (!f[i].isNull()) h.antepasados.insert(QString::fromLatin1(a.ruta), {texto(f[i + 3]), texto(f[i + 1]), texto(f[i + 2])});
      i += 4;
    }
  }

  if (o.soloCabecera) {
    QVector<Cria> crias = CriasDe(bd, idFicha, o.progenitor);
    h.totalCrias = crias.size();
    if (o.limitaCrias) h.criasResto = crias.mid(19);
    h.crias = std::move(crias);
    if (o.conFotos) {
      h.hierro = ImagenGanaderia(bd, QStringLiteral("_h.bmp"));
      h.divisa = ImagenGanaderia(bd, QStringLiteral("_c.bmp"));
    }
    return h;
  }

  // Grades, then the record that carries them.
  h.calificacionesTienta = ComponeCalificacionesTienta(bd, idFicha, o.final);
  h.calificacionesLidia = ComponeCalificacionesLidia(bd, idFicha, o.final);
  // The short lidia text also serves as the test: if it is not empty, the animal counts as fought
  // and the record is built from lidia, with the tienta kept apart in tientaLidiado.
  const QString lidia = core::DameTextoLidia(idFicha, false);
  h.lidiado = !lidia.isEmpty();
  if (h.lidiado) {
    h.tituloRegistro = QStringLiteral("Lidia");
    h.lineaRegistro = lidia;
    h.detallesRegistro = core::DameTextoLidia(idFicha, true) + kCR + h.calificacionesLidia;
    h.tientaLidiado = core::DameTextoTienta(idFicha, false, false, {});
  } else {
    h.tituloRegistro = QStringLiteral("Tienta");
    h.lineaRegistro = core::DameTextoTienta(idFicha, true, false, {});
    h.detallesRegistro = core::DameTextoTienta(idFicha, true, true, h.calificacionesTienta);
  }

  // Great-grandparents, then great-great-grandparents, by code.
  const QStringList& pos = posicionesPedigri();
  // The slices are the grandparents (indices 2 to 5) and the great-grandparents (6 to 13). The
  // second call needs the codes stored by the first, so the two cannot be swapped.
  buscaGeneracion(bd, h, pos.mid(2, 4));
  buscaGeneracion(bd, h, pos.mid(6, 8));

  h.caracteristicas = ComponeCaracteristicas(bd, idFicha);

  QVector<Cria> crias = CriasDe(bd, idFicha, o.progenitor);
  h.totalCrias = crias.size();
  // Exactly 20 calves stay together. With 21, the first 19 stay and 2 go to criasResto, while
  // totalCrias still says 21. The tail is copied before the list is cut.
  if (o.limitaCrias && crias.size() > 20) {
    h.criasResto = crias.mid(19);
    crias.resize(19);
  }
  h.crias = std::move(crias);

  if (o.conFotos) {
    h.hierro = ImagenGanaderia(bd, QStringLiteral("_h.bmp"));
    h.divisa = ImagenGanaderia(bd, QStringLiteral("_c.bmp"));
    h.foto = FotoPredeterminadaHoja(bd, idFicha);
  }
  return h;
}

}  // namespace reports
