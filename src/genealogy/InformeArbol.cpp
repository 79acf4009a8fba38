/*
 * Draws the family tree of an animal as a one-page report and sends it by e-mail as a PDF.
 * Positions number the tree: 1 is the root, and the parents of k are 2k and 2k + 1.
 * GeneraInformeArbol loads the animals, draws a frame and its contents for each ancestor found,
 * joins the frames with lines and fills the root panel last. AnclaCuadro gives each box its
 * anchor, and disposicion gives the offsets from it. EnviaArbolPorCorreo checks the message and
 * the server before it writes the file and sends it.
 */
#include "genealogy/InformeArbol.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <algorithm>
#include <array>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "genealogy/Arbol.h"
#include "herds/Configuracion.h"
#include "platform/Archivos.h"
#include "platform/Dialogos.h"
#include "platform/LectorImagen.h"
#include "ui/Progreso.h"

namespace genealogy {

namespace {

// Covers both a QVariant with no value at all and a NULL read from the database.
bool nulo(const QVariant& v) { return !v.isValid() || v.isNull(); }

// Each halving goes from an ancestor to its child, so the count of steps down to 1 is the
// generation: 13, 6, 3, 1 gives 3, and the root gives 0.
int generacionDe(int k) {
  int g = 0;
  while (k > 1) {
    k /= 2;
    ++g;
  }
  return g;
}

// Tops of one column, from the first top and the steps to the next.
template <size_t N>
int desdePasos(int primero, const std::array<int, N>& pasos, int j) {
  // Adds the first j steps, so j = 0 gives the first top itself. j may not exceed N: eight boxes
  // need seven steps.
  int t = primero;
  for (int i = 0; i < j; ++i) t += pasos[i];
  return t;
}

// One element of a box: offset from the anchor, size (0: not set), font
// (0 points: not set).
struct Pieza {
  int dx, dy, ancho, alto;
  double puntos = 0;
  bool negrita = false;
};

// All offsets are relative to the box's anchor, so one layout serves every box of the same kind
// wherever it stands.
struct Disposicion {
  Pieza puntuacion, divisa, hierro, nombre, codigo;
  bool retorno = false;  // a carriage return after the score
  // Starting size for names longer than largoNombre; nombreQueCabe may still reduce it.
  double puntosNombreLargo = 0;
  int largoNombre = 0;  // names up to this length keep nombre.puntos
  QRect marco;          // the box's frame, relative to the anchor
};

Disposicion disposicion(int g, int p) {
  // Positions up to 15 are the first three generations. From 16 on the boxes are lower and their
  // pictures smaller, because a column holds 16 or 32 of them.
  const bool interior = p <= 15;
  switch (g) {
    case 2:
      // Names of up to 10 characters start at 14 points and longer ones at 12. The score and the
      // code give no size, so they keep the default of the font.
      return {{600, 500, 0, 800},
              {2600, 500, kAumentarWidth + 500, kAumentarHeight - 70},
              {2750, -100, 500, 500},
              {550, -200, 3000, 300, 14},
              {550, 100, 3000, 300},
              false,
              12,
              10,
              QRect(QPoint(450, -280), QPoint(3650, 820))};
    case 3:
      // Both name sizes are 9 points, so the length makes no difference here and only
      // nombreQueCabe can shrink a name.
      return {{2100, 400, 0, 800, 10},
              {3500, 610, 700, 150},
              {3650, 80, 400, 400},
              {2000, 50, 2000, 250, 9, true},
              {2000, 250, 2000, 250, 9},
              true,
              9,
              1000,
              QRect(QPoint(1920, -20), QPoint(4280, 820))};
    case 4:
      if (interior)
        return {{970, 270, 0, 750, 8},
                {2130, 370, 700, 150},
                {2330, -150, 400, 400},
                {970, -250, 1700, 250, 9, true},
                {970, -40, 2000, 300, 9},
                false,
                8,
                13,
                QRect(QPoint(900, -290), QPoint(2800, 560))};
      return {{1000, 20, 0, 750, 5},
              {2140, 55, 350, 75},
              {2220, -230, 200, 200},
              {970, -270, 1700, 250, 7, true},
              {970, -140, 2000, 300, 7},
              false,
              7,
              1000,
              QRect(QPoint(900, -290), QPoint(2550, 170))};
    // Serves the tree of five generations, since GeneraInformeArbol limits g to the range 2 to 5.
    default:
      if (interior)
        return {{970, 150, 0, 800, 9},
                {2100, 370, 700, 150},
                {2330, -150, 400, 400},
                {970, -250, 2000, 300, 9, true},
                {970, -40, 2000, 300, 9},
                true,
                8,
                13,
                QRect(QPoint(900, -290), QPoint(2800, 560))};
      return {{1000, 20, 0, 800, 7},
              {2140, 55, 350, 75},
              {2220, -230, 200, 200},
              {970, -270, 2000, 300, 7, true},
              {970, -140, 2000, 300, 7},
              false,
              7,
              1000,
              QRect(QPoint(900, -285), QPoint(2550, 160))};
  }
}

// Width for pieces whose ancho is 0, such as the scores. anadeTexto and nombreQueCabe both use it,
// so a name is measured against the width it will be given.
constexpr double kAnchoPorDefecto = 2000;

void anadeTexto(informe::Pagina& pagina, int left, int top, const Pieza& pz, const QString& texto,
                double puntos) {
  informe::Elemento e;
  e.tipo = informe::Elemento::Tipo::Texto;
  e.rect = QRectF(left + pz.dx, top + pz.dy, pz.ancho > 0 ? pz.ancho : kAnchoPorDefecto, pz.alto);
  e.texto = texto;
  // The size comes as a parameter because the name's may have been reduced; 0 keeps the font's
  // default.
  if (puntos > 0) e.fuente.puntos = puntos;
  e.fuente.negrita = pz.negrita;
  pagina.elementos.append(e);
}

// A name too wide for its box takes a smaller font, down to 5 points, and
// only then loses its end to "…".
std::pair<QString, double> nombreQueCabe(const QString& nombre, double puntos, const Disposicion& d) {
  // The text must fit its own width and also end 60 units before the frame. In the low boxes of
  // the four-generation tree that is the lesser of 1700 and 2550 - 970 - 60 = 1520.
  const double sitio = std::min<double>(d.nombre.ancho > 0 ? d.nombre.ancho : kAnchoPorDefecto,
                                        d.marco.right() - d.nombre.dx - 60);
  informe::Fuente f;
  if (puntos > 0) f.puntos = puntos;
  f.negrita = d.nombre.negrita;
  while (f.puntos > 5 && informe::ancho(nombre, f) > sitio) f.puntos = std::max(5.0, f.puntos - 0.5);
  if (informe::ancho(nombre, f) <= sitio) return {nombre, f.puntos};
  // The text is cut with the same reduced font that will print it; the size goes back with it for
  // that reason.
  return {QFontMetricsF(informe::qfont(f)).elidedText(nombre, Qt::ElideRight, sitio), f.puntos};
}

void anadeImagen(informe::Pagina& pagina, const QRectF& r, const QString& ruta) {
  // With no path, or a picture that cannot be read, nothing is added and its place stays blank.
  if (ruta.isEmpty()) return;
  const QImage img = imagen::ParaImprimir(ruta, r.size());
  if (img.isNull()) return;
  // Fitted into its box keeping its shape, centred.
  const QSizeF tam = QSizeF(img.size()).scaled(r.size(), Qt::KeepAspectRatio);
  informe::Elemento e;
  e.tipo = informe::Elemento::Tipo::Imagen;
  // A picture of 600 by 200 in a box of 700 by 150 becomes 450 by 150, with 125 left free on each
  // side.
  e.rect = QRectF(r.center() - QPointF(tam.width() / 2, tam.height() / 2), tam);
  e.imagen = img;
  e.texto = QFileInfo(ruta).fileName();
  pagina.elementos.append(e);
}

void anadeImagen(informe::Pagina& pagina, int left, int top, const Pieza& pz, const QString& ruta) {
  anadeImagen(pagina, QRectF(left + pz.dx, top + pz.dy, pz.ancho, pz.alto), ruta);
}

void linea(informe::Pagina& pagina, QPointF a, QPointF b) {
  informe::Elemento e;
  e.tipo = informe::Elemento::Tipo::Linea;
  // The rectangle only carries the two end points. For the lines drawn by une one side is zero,
  // and a line that goes up has a negative height, so it must not be treated as an area.
  e.rect = QRectF(a, b);
  e.grosor = 12;
  e.trazo = QColor(94, 28, 9);
  pagina.elementos.append(e);
}

// Only the root panel passes a fill colour; the ancestors' boxes leave it as the invalid default.
void caja(informe::Pagina& pagina, const QRectF& r, const QColor& fondo = {}) {
  informe::Elemento e;
  e.tipo = informe::Elemento::Tipo::Caja;
  e.rect = r;
  e.grosor = 12;
  e.trazo = QColor(94, 28, 9);
  e.fondo = fondo;
  pagina.elementos.append(e);
}

// Joins a child's frame to its parent's: across when the parent stands to
// the right, else up or down.
void une(informe::Pagina& pagina, const QRectF& hijo, const QRectF& padre) {
  if (padre.left() > hijo.right()) {
    // The vertical stretch runs 150 units before the parent, or halfway when the gap is under 300.
    // Between a right edge near 4400 and a left edge of 6170 it stands at 6020. Both parents of a
    // child share it when their boxes start at the same left.
    const double xm = std::max((hijo.right() + padre.left()) / 2, padre.left() - 150);
    const double y1 = hijo.center().y(), y2 = padre.center().y();
    linea(pagina, {hijo.right(), y1}, {xm, y1});
    linea(pagina, {xm, y1}, {xm, y2});
    linea(pagina, {xm, y2}, {padre.left(), y2});
  } else {
    // Used when the parent's box starts at or before the child's right edge. In the
    // five-generation tree the root's parents start at 310, above and below the panel, so the line
    // runs vertically 400 units inside the parent's left edge.
    const double x = padre.left() + 400;
    if (padre.bottom() < hijo.top())
      linea(pagina, {x, padre.bottom()}, {x, hijo.top()});
    else
      linea(pagina, {x, hijo.bottom()}, {x, padre.top()});
  }
}

// The root panel of each generation count, and where its pictures go.
struct Raiz {
  QRect panel;
  // Width of the text rows that lie beside a picture; other rows may take the whole panel.
  double anchoTextos;
  // The first pair of brand pictures is looked up by the animal's own sigla, the Gan pair by the
  // sigla of its herd.
  QRect hierro, divisa, hierroGan, divisaGan, foto;
};

Raiz raizDe(int g) {
  // The photo ends at 200 + 2006 = 2206, above the panels that start at 2450.
  const QRect foto2(1000, 200, 3000, 2006);
  switch (g) {
    case 2:
      return {QRect(QPoint(300, 2450), QPoint(4400, 9200)), 2600, QRect(3200, 5400, 500, 500),
              QRect(3000, 6000, 1000, 200), QRect(3200, 8100, 400, 400), QRect(3000, 8600, 1000, 200), foto2};
    case 3:
      return {QRect(QPoint(300, 2450), QPoint(4400, 9200)), 2600, QRect(3200, 5600, 500, 500),
              QRect(3000, 6200, 1000, 200), QRect(3200, 8200, 400, 400), QRect(3000, 8700, 1000, 200), foto2};
    case 4:
      return {QRect(QPoint(300, 2450), QPoint(4400, 9200)), 2600, QRect(3200, 4900, 500, 500),
              QRect(3000, 5600, 1000, 200), QRect(3200, 7800, 400, 400), QRect(3000, 8300, 1000, 200), foto2};
    default:
      // The panel starts lower here because the sire's box, with its frame from 3680 to 4530,
      // stands between the photo and the panel.
      return {QRect(QPoint(300, 5000), QPoint(4500, 10300)), 2000, QRect(3200, 7050, 400, 400),
              QRect(2950, 7550, 1000, 200), QRect(2600, 9000, 400, 400), QRect(2350, 9500, 1000, 200),
              QRect(1000, 500, 3000, 2006)};
  }
}

// When set, it supplies the mail server in place of the one in the configuration.
std::function<correo::Servidor()> servidorPrueba;

}  // namespace

// Up to four generations the page is landscape; the fifth makes the tree tall enough for portrait.
bool ArbolApaisado(int generaciones) { return generaciones < 5; }

QPoint AnclaCuadro(int g, int k) {
  const int gen = generacionDe(k);
  // The root has no anchor, and a position beyond the last generation would index past the tables
  // below.
  if (k < 2 || gen > g) return {};
  // Place within the generation, from the top: position 10 is in generation 3, which starts at 8,
  // so j is 2.
  const int j = k - (1 << gen);
  // One left edge per generation, starting with the parents. The -590 is not off the page: the
  // frame begins 900 to the right of the anchor, at 310.
  static const QHash<int, QVector<int>> izquierdas{
      {2, {5720, 10820}}, {3, {3740, 7360, 11035}}, {4, {4920, 7420, 9880, 12750}},
      {5, {-590, 3760, 5180, 7200, 8960}}};
  const int left = izquierdas.value(g).value(gen - 1);
  int top = 0;
  switch (g) {
    case 2:
      top = gen == 1 ? std::array{2877, 8677}[j] : std::array{1107, 4427, 6937, 10267}[j];
      break;
    case 3:
      if (gen == 1) top = std::array{2887, 8522}[j];
      if (gen == 2) top = std::array{1350, 4190, 6930, 9720}[j];
      // Position 10 has j = 2, so its top is 670 + 1410 + 1375 = 3455.
      if (gen == 3) top = desdePasos(670, std::array{1410, 1375, 1415, 1375, 1425, 1365, 1425}, j);
      break;
    case 4:
      if (gen == 1) top = std::array{2887, 8487}[j];
      if (gen == 2) top = std::array{1420, 4255, 7060, 9835}[j];
      if (gen == 3) top = desdePasos(720, std::array{1430, 1425, 1375, 1415, 1385, 1405, 1385}, j);
      if (gen == 4)
        top = desdePasos(600, std::array{700, 740, 675, 740, 690, 680, 680, 730, 690, 690, 680, 750, 670, 680, 700},
                         j);
      break;
    default:
      if (gen == 1) top = std::array{3970, 11795}[j];
      if (gen == 2) top = std::array{2030, 5920, 9790, 13660}[j];
      if (gen == 3) top = std::array{1070, 3000, 4940, 6880, 8810, 10750, 12690, 14630}[j];
      if (gen == 4) top = 825 + 970 * j;
      // Parents come in pairs, 450 apart within a pair and 970 from one pair to the next. The
      // middle of each pair matches its child's top: j = 2 and 3 give 1570 and 2020, around the
      // 1795 of j = 1 in generation 4. Changing one formula alone would break that.
      if (gen == 5) top = 600 + 970 * (j / 2) + 450 * (j % 2);
      break;
  }
  return {left, top};
}

void AnadeCuadroArbol(db::Database& bd, informe::Pagina& pagina, int g, int top, int left, int posicion,
                      const QString& archivoHierro, const QString& archivoDivisa, qint32 idFicha,
                      const QString& nombre) {
  // The root is drawn in its own panel, not in a box.
  if (posicion <= 1) return;
  db::Snapshot rs = bd.snapshot(
      QStringLiteral("SELECT T_FICHAS.PuntuaTemp, T_FICHAS.FechaNacimiento, T_FICHAS.Sexo, T_FICHAS.Numero, "
                     "T_FICHAS.Sigla FROM T_FICHAS LEFT JOIN T_GANADERIAS ON T_FICHAS.A_Ganaderias = "
                     "T_GANADERIAS.A_Ganaderias WHERE T_FICHAS.A_Fichas = ?"),
      {idFicha});
  const Disposicion d = disposicion(g, posicion);
  // Without a row only the score and the code are left out; the pictures and the name come from
  // the parameters and are still drawn.
  if (!rs.vacio()) {
    rs.moveFirst();
    QString puntos = nulo(rs.campo(0)) ? QStringLiteral(" ") : rs.campo(0).toString();
    if (d.retorno) puntos += QChar(13);
    anadeTexto(pagina, left, top, d.puntuacion, puntos, d.puntuacion.puntos);
  }
  // The caller has already joined the sigla to these file names, so the sigla argument stays
  // blank.
  anadeImagen(pagina, left, top, d.divisa, ArchivoDivHie(QString(), archivoDivisa));
  anadeImagen(pagina, left, top, d.hierro, ArchivoDivHie(QString(), archivoHierro));
  // The length picks a starting size, and the measured width then decides the final one.
  const double pts = nombre.size() <= d.largoNombre ? d.nombre.puntos : d.puntosNombreLargo;
  const auto [texto, puntos] = nombreQueCabe(nombre, pts, d);
  anadeTexto(pagina, left, top, d.nombre, texto, puntos);
  // The numbers follow the order of the SELECT above: sigla, birth date, sex and number.
  // Reordering its columns means changing them here too.
  if (!rs.vacio())
    anadeTexto(pagina, left, top, d.codigo,
               CodigoArbol(rs.campo(4), rs.campo(1), rs.campo(2), rs.campo(3), FormaCodigo::Raiz), d.codigo.puntos);
}

// fichasArbol holds the ids as text, with position k at index k - 1. A short list is fine: a
// missing or non-numeric entry reads as 0, which means no animal.
InformeArbol GeneraInformeArbol(db::Database& bd, const QStringList& fichasArbol, int g,
                                const std::optional<QString>& consanguinidad) {
  g = std::clamp(g, 2, 5);
  // Positions in a full tree, root included: 7 for two generations and 63 for five.
  const int n = (1 << (g + 1)) - 1;
  InformeArbol inf;
  inf.documento = informe::Documento(QStringLiteral("Arbol genealógico"), ArbolApaisado(g));
  informe::Pagina& pagina = inf.documento.nueva();

  // The animals of the report, one generation per query.
  QHash<qint32, QVector<QVariant>> filas;
  db::Columnas columnas;
  // Each round starts at the first position of a generation (1, 2, 4, 8...) and ends just before
  // the next.
  for (int desde = 1; desde <= n; desde *= 2) {
    QStringList ids;
    for (int k = desde; k <= std::min(2 * desde - 1, n); ++k) {
      const qint32 id = fichasArbol.value(k - 1).toInt();
      // An ancestor that appears twice in a generation is asked for once; its row then serves all
      // its positions.
      if (id > 0 && !ids.contains(QString::number(id))) ids << QString::number(id);
    }
    // Skips a generation without animals, which would otherwise ask for an empty IN list.
    if (ids.isEmpty()) continue;
    db::Params p;
    for (const QString& id : ids) p << id.toInt();
    db::Snapshot rs = bd.snapshot(
        QStringLiteral("SELECT T_FICHAS.A_Fichas, T_GANADERIAS.Nombre AS Gan, T_GANADERIAS.Sigla AS SiglaGan, "
                       "T_FICHAS.Sigla, T_FICHAS.FechaNacimiento, T_FICHAS.Sexo, T_FICHAS.Numero, "
                       "T_FICHAS.NumeroIdentificacion, T_FICHAS.Nombre FROM T_FICHAS LEFT JOIN T_GANADERIAS ON "
                       "T_FICHAS.A_Ganaderias = T_GANADERIAS.A_Ganaderias WHERE T_FICHAS.A_Fichas IN (") +
            db::marcas(ids.size()) + QLatin1Char(')'),
        p);
    columnas = rs.columnas();
    for (const auto& f : rs.filas()) filas.insert(f.value(0).toInt(), f);
  }
  // Indexes into the rows read above, in the order of that SELECT; a column added in the middle
  // would shift them.
  enum { Id, Gan, SiglaGan, Sigla, Nac, Sexo, Numero, NumId, Nombre };

  const Raiz r = raizDe(g);
  // Indexed by position, so slot 0 is spare. A null rectangle means that the box was not drawn.
  QVector<QRectF> marcos(n + 1);
  // Set before the loop, so the lines to the parents have a start even when the root animal has no
  // row.
  marcos[1] = r.panel;
  caja(pagina, r.panel, QColor(250, 246, 238));
  for (int k = 1; k <= n; ++k) {
    const qint32 id = fichasArbol.value(k - 1).toInt();
    const auto it = id > 0 ? filas.constFind(id) : filas.constEnd();
    // An unknown ancestor leaves its frame null. Its own ancestors, if listed, are still drawn,
    // but no line reaches them from the gap.
    if (it == filas.constEnd()) continue;
    const QVector<QVariant>& f = *it;
    const QString nombre = nulo(f[Nombre]) ? QString() : f[Nombre].toString();
    const QString sigla = nulo(f[Sigla]) ? QString() : f[Sigla].toString();
    // The root's texts go into inf.raiz and are written after the loop; only its pictures are
    // placed here.
    if (k == 1) {
      const QDate nac = db::aFecha(f[Nac]);
      inf.raiz[QStringLiteral("fnacimiento")] = nac.isValid() ? nac.toString(QStringLiteral("dd/MM/yyyy")) : QString();
      inf.raiz[QStringLiteral("sexo")] = nulo(f[Sexo]) ? QString() : f[Sexo].toString();
      inf.raiz[QStringLiteral("nombrecriador")] = nulo(f[Gan]) ? QString() : f[Gan].toString();
      inf.raiz[QStringLiteral("Cod")] = CodigoArbol(f[Sigla], f[Nac], f[Sexo], f[Numero], FormaCodigo::Raiz);
      inf.raiz[QStringLiteral("codigoejemplar1")] = nombre.isEmpty() ? QStringLiteral(" ") : nombre;
      inf.raiz[QStringLiteral("NumIdent")] = nulo(f[NumId]) ? QStringLiteral(" ") : f[NumId].toString();
      anadeImagen(pagina, r.hierro, ArchivoDivHie(sigla, QStringLiteral("_h.bmp")));
      anadeImagen(pagina, r.divisa, ArchivoDivHie(sigla, QStringLiteral("_c.bmp")));
      const QString siglaGan = nulo(f[SiglaGan]) ? QString() : f[SiglaGan].toString();
      anadeImagen(pagina, r.hierroGan, ArchivoDivHie(siglaGan, QStringLiteral("_h.bmp")));
      anadeImagen(pagina, r.divisaGan, ArchivoDivHie(siglaGan, QStringLiteral("_c.bmp")));
      db::Snapshot foto = bd.snapshot(
          QStringLiteral("SELECT Archivo FROM T_FOTOS WHERE Predeterminada <> 0 AND A_Fichas = ? LIMIT 1"), {id});
      if (!foto.vacio()) {
        foto.moveFirst();
        const QString archivo = core::LeeCampo(foto, QStringLiteral("Archivo"));
        // The stored name is joined to the photo folder's path, so one that nombreSeguro rejects
        // adds no picture.
        if (!archivo.isEmpty() && archivos::nombreSeguro(archivo))
          anadeImagen(pagina, r.foto, archivos::ruta(QStringLiteral("fotos/") + archivo));
      }
      continue;
    }
    const QPoint a = AnclaCuadro(g, k);
    const Disposicion d = disposicion(g, k);
    // The frame is moved to its place on the page and kept, since the lines are drawn from these
    // rectangles once all boxes are known.
    marcos[k] = QRectF(d.marco.translated(a));
    caja(pagina, marcos[k]);
    AnadeCuadroArbol(bd, pagina, g, a.y(), a.x(), k, sigla + QStringLiteral("_h.bmp"), sigla + QStringLiteral("_c.bmp"),
                     id, nombre);
  }
  // Lines from each drawn box to its drawn parents.
  for (int k = 1; 2 * k <= n; ++k) {
    if (marcos[k].isNull()) continue;
    for (int p : {2 * k, 2 * k + 1})
      if (!marcos[p].isNull()) une(pagina, marcos[k], marcos[p]);
  }

  // The root panel.
  const db::Snapshot punt = bd.snapshot(QStringLiteral("SELECT PuntuaTemp FROM T_FICHAS WHERE A_Fichas = ?"),
                                        {fichasArbol.value(0).toInt()});
  const QString puntuac = punt.vacio() ? QString() : core::TextoDeValor(punt.filas()[0][0]);
  // raiz is still empty only when the root's row was not found; no score is set then.
  if (!inf.raiz.isEmpty()) inf.raiz[QStringLiteral("Puntuac")] = puntuac.isEmpty() ? QStringLiteral("   ") : puntuac;
  // No value at all gives a blank, an empty text leaves the key out, and any other text is shown
  // as it comes.
  if (!consanguinidad)
    inf.raiz[QStringLiteral("consanguinidad")] = QStringLiteral(" ");
  else if (!consanguinidad->isEmpty())
    inf.raiz[QStringLiteral("consanguinidad")] = *consanguinidad;
  // Keys of inf.raiz with their captions, from top to bottom. A key that was not set still gets
  // its row, with an empty value.
  const QVector<QPair<QString, QString>> campos{
      {QStringLiteral("codigoejemplar1"), QStringLiteral("Nombre")},
      {QStringLiteral("Cod"), QStringLiteral("Código genealógico")},
      {QStringLiteral("fnacimiento"), QStringLiteral("Fecha de nacimiento")},
      {QStringLiteral("sexo"), QStringLiteral("Sexo")},
      {QStringLiteral("NumIdent"), QStringLiteral("Nº identificación")},
      {QStringLiteral("nombrecriador"), QStringLiteral("Ganadería")},
      {QStringLiteral("Puntuac"), QStringLiteral("Puntuación")},
      {QStringLiteral("consanguinidad"), QStringLiteral("Consanguinidad")}};
  informe::Fuente rotulo;
  rotulo.puntos = 7;
  rotulo.color = QColor(94, 28, 9);
  informe::Fuente valor;
  valor.puntos = 10;
  valor.negrita = true;
  // The rows share the height left after a margin of 150 above and below: in the two-generation
  // panel 6451 / 8, about 806 each. A new field makes all of them lower.
  const double paso = (r.panel.height() - 300.0) / campos.size();
  double y = r.panel.top() + 150;
  const double izquierda = r.panel.left() + 120;
  for (const auto& [campo, titulo] : campos) {
    // Rows beside the pictures stop short of them; the others take the
    // panel's width, so long names and herds are not cut.
    const QRectF franja(izquierda, y, r.panel.right() - 120 - izquierda, paso);
    // In the two-generation panel a row is 3860 wide, or 2600 when its strip crosses a picture.
    double ancho = franja.width();
    for (const QRect& imagen : {r.hierro, r.divisa, r.hierroGan, r.divisaGan})
      if (franja.intersects(QRectF(imagen))) ancho = std::min(ancho, double(r.anchoTextos));
    informe::Elemento e;
    e.rect = QRectF(izquierda, y, ancho, informe::pt(8));
    e.texto = titulo;
    e.fuente = rotulo;
    pagina.elementos.append(e);
    // The same element is reused after its caption has been copied into the page: the value fills
    // the rest of the row below the caption. Only the value wraps, because ajustar is set after
    // the first append.
    e.rect = QRectF(izquierda, y + informe::pt(8), ancho, paso - informe::pt(8));
    e.texto = inf.raiz.value(campo);
    e.fuente = valor;
    e.ajustar = true;
    pagina.elementos.append(e);
    y += paso;
  }
  return inf;
}

// E-mail.

QString CompruebaDestinatario(const QString& direccion) {
  // An empty result means that the address is accepted. Blanks around it are ignored here and also
  // removed when sending.
  return correo::direccionValida(direccion.trimmed())
             ? QString()
             : QStringLiteral("La dirección de correo no es válida: escriba una sola dirección, como "
                              "nombre@dominio.es");
}

QString CompruebaAsunto(const QString& asunto) {
  // The subject is a single header line of the message, and a line break would end it early. Tabs
  // are control characters too, so they are refused.
  for (QChar c : asunto)
    if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
      return QStringLiteral("El asunto no puede llevar saltos de línea ni caracteres de control.");
  return {};
}

// A fixed path, so each sending replaces the file of the one before.
QString ArchivoArbolPDF() { return archivos::ruta(QStringLiteral("Arboles Ferrumba/Arbol.pdf")); }

// An empty function goes back to the configured server.
void fijaServidorArbol(std::function<correo::Servidor()> servidor) { servidorPrueba = std::move(servidor); }

bool EnviaArbolPorCorreo(const informe::Documento& d, const QString& destinatario, const QString& asunto,
                         const QString& cuerpo, QWidget* padre) {
  // The subject is checked only once the recipient is accepted, so a single warning is shown at a
  // time.
  const QString motivo = CompruebaDestinatario(destinatario).isEmpty() ? CompruebaAsunto(asunto)
                                                                        : CompruebaDestinatario(destinatario);
  if (!motivo.isEmpty()) {
    core::MuestraAviso(motivo);
    return false;
  }
  // Host and sender are checked before any file is touched, so a missing configuration leaves the
  // earlier PDF in place.
  correo::Servidor s = servidorPrueba ? servidorPrueba() : herds::ServidorCorreo();
  if (s.host.isEmpty() || s.direccionRemitente.isEmpty()) {
    core::MuestraAviso(QStringLiteral("Falta configurar el servidor de correo y la dirección del remitente en la "
                                      "configuración del programa."));
    return false;
  }
  // The sender's name is fixed for these messages, whatever the server settings hold.
  s.nombreRemitente = kRemitenteArbol;
  // A fresh file each time: an older one is never sent.
  const QString ruta = ArchivoArbolPDF();
  QDir().mkpath(QFileInfo(ruta).absolutePath());
  // If the old file cannot be removed, for example because another program holds it, nothing is
  // sent, since the attachment could be an earlier tree.
  if (QFileInfo::exists(ruta) && !QFile::remove(ruta)) {
    core::MuestraError(QStringLiteral("No se ha podido reemplazar el archivo ") + QDir::toNativeSeparators(ruta) +
                       QStringLiteral("; el árbol no se ha enviado."));
    return false;
  }
  // Here, as in correo::envia, an empty text means success.
  const QString error = informe::exportaPdf(d, ruta);
  if (!error.isEmpty()) {
    core::MuestraError(QStringLiteral("No se ha podido crear el archivo PDF del árbol: ") + error +
                       QStringLiteral(" El árbol no se ha enviado."));
    return false;
  }
  QString fallo;
  ui::ejecutaConProgreso(
      g::tituloAplicacion, QStringLiteral("Enviando el correo..."),
      [&](ui::Avance& av) {
        // The callback answers whether to go on, so a cancel in the progress window makes it
        // false. The result is left in fallo, to be read once the window is done.
        fallo = correo::envia(s, {destinatario.trimmed(), asunto, cuerpo, ruta}, [&av] { return !av.cancelado(); });
      },
      padre);
  if (fallo.isEmpty()) {
    core::MuestraInformacion(kEnviadoArbol);
    return true;
  }
  core::MuestraError(kNoEnviadoArbol);
  return false;
}

}  // namespace genealogy
