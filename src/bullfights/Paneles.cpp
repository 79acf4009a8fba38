/*
 * Builds the read-only detail pages for a bullfight, an animal and its pedigree, fills or clears
 * them from the current row of a list, and runs the list actions for searching a plaza and
 * deleting. The page builders name every value label, and the fill and clear functions find the
 * labels again by that name under whatever widget they are given, so the object names are the
 * contract between the two halves. Bullfight values come straight from the list, while an animal
 * also needs look-ups, a query for its grandparents and its photo.
 */
#include "bullfights/Paneles.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "bullfights/Lidias.h"
#include "core/Globales.h"
#include "core/Guarismo.h"
#include "core/Mensajes.h"
#include "core/Resenas.h"
#include "lookup/Lista.h"
#include "platform/LectorImagen.h"
#include "ui/Constructores.h"

namespace bullfights::paneles {

namespace {

// The order matters: entry i here belongs to entry i of kCamposLidia and to title i in
// PaginaDatos. For example, index 2 joins lblPrecioEuro, PrecioEuros and "Precio Euros". The loops
// run to the size of this list, so a label added here needs its partner in both arrays or they are
// read past their end.
const QStringList& etiquetasLidia() {
  static const QStringList l = {"lblContrato",       "lblLidia",          "lblPrecioEuro",    "lblSenalEuro",
                                "lblFormaPagoSenal", "lblFormaPagoResto", "lblObservaciones", "lblLocalidad",
                                "lblRepresentante",  "lblEmpresario",     "lblPlaza"};
  return l;
}
const char* const kCamposLidia[] = {"FechaContrato",  "FechaLidia",    "PrecioEuros",   "SenalEuros",
                                    "FormaPagoSenal", "FormaPagoResto", "Observaciones", "Localidad",
                                    "Representante",  "Empresario",    "Plaza"};

// The labels that LimpiaDatosEjemplar empties, from both the animal page and the pedigree page. A
// value label added to either page has to be added here too, or it keeps the previous animal's
// text after clearing.
QStringList etiquetasEjemplar() {
  QStringList l = {"lblSigla",      "lblGuarismo",       "lblSexo",        "lblNumero",     "lblNombre",
                   "lblNacimiento", "lblCrotal",         "lblNumeroId",    "lblCodDestino", "lblDestino",
                   "lblResenas",    "lblCodExplotacion", "lblExplotacion", "lblFechaAlta",  "lblCausaBaja",
                   "lblFechaBaja"};
  for (int i = 1; i <= 7; ++i) l << QStringLiteral("lblR%1").arg(i);
  // Six relatives by four parts give 24 names, such as lblSiglaP or lblNombreAAM, matching the
  // suffixes used in PaginaGenealogia.
  for (const char* s : {"P", "M", "AP", "AAP", "AM", "AAM"})
    for (const char* parte : {"lblSigla", "lblGuarismo", "lblNumero", "lblNombre"})
      l << QString::fromLatin1(parte) + QString::fromLatin1(s);
  return l;
}

QLabel* etiqueta(const QString& texto) { return new QLabel(texto); }

}  // namespace

void BuscaPlazaEnLista(lookup::Lista& lidias, QLineEdit* caja) {
  if (lidias.cuenta() == 0) return core::MuestraInformacion(QStringLiteral("No hay lidias para poder buscar"));
  QVector<QVariant> plazas;
  // One entry per row, Null ones included, so that the index BuscaPlaza gives is also the row
  // number.
  for (int f = 0; f < lidias.cuenta(); ++f) plazas << lidias.valorEn(f, QStringLiteral("Plaza"));
  const int f = BuscaPlaza(plazas, caja->text());
  // When nothing matches (-1) the list goes to its first row instead of staying where it was.
  lidias.irA(f >= 0 ? f : 0);
  caja->clear();
  lidias.grid()->setFocus();
}

// Sizing to contents then samples about 60 rows or columns instead of Qt's larger default, which
// keeps long lists quick to lay out. The price is that a wider text further down does not widen
// its column.
void MideSoloPrimerasFilas(lookup::Lista& lista) {
  lista.grid()->horizontalHeader()->setResizeContentsPrecision(60);
  lista.grid()->verticalHeader()->setResizeContentsPrecision(60);
}

// The object name is what pon later searches for, so it must be unique among the labels under the
// widget that holds the pages.
QLabel* valor(QWidget* padre, const QString& nombre) {
  auto* l = new QLabel(padre);
  l->setObjectName(nombre);
  l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return l;
}

// A name that is not found is skipped silently, so the same fill and clear functions work on a
// window that holds only some of the pages.
void pon(QWidget* v, const QString& nombre, const QString& texto) {
  if (auto* l = v->findChild<QLabel*>(nombre)) l->setText(texto);
}

// The check box ignores the mouse and takes no focus, so it shows the stored state without being
// editable and without the greyed look of a disabled control. The caller gets it through the
// pointer, which must not be null.
QWidget* PaginaDatos(QCheckBox** pendiente) {
  auto* p = new QWidget;
  auto* f = new QFormLayout(p);
  const char* const titulos[] = {"Fecha Contrato",   "Fecha Lidia",      "Precio Euros",  "Señal Euros",
                                 "Forma Pago Señal", "Forma Pago Resto", "Observaciones", "Localidad",
                                 "Representante",    "Empresario",       "Plaza"};
  for (int i = 0; i < etiquetasLidia().size(); ++i)
    f->addRow(QString::fromUtf8(titulos[i]), valor(p, etiquetasLidia()[i]));
  *pendiente = new QCheckBox(QStringLiteral("Pendiente"), p);
  (*pendiente)->setObjectName(QStringLiteral("chPendiente"));
  (*pendiente)->setAttribute(Qt::WA_TransparentForMouseEvents);
  (*pendiente)->setFocusPolicy(Qt::NoFocus);
  f->addRow(QString(), *pendiente);
  return p;
}

QWidget* PaginaEjemplar(QLabel** imagen, QPushButton** vd3Panatalla) {
  auto* p = new QWidget;
  // Created without a parent because the page's own layout is the horizontal one built at the end,
  // which takes this form on the left and the photo column on the right.
  auto* f = new QFormLayout;
  auto* codigo = new QHBoxLayout;
  for (const char* n : {"lblSigla", "lblGuarismo", "lblSexo", "lblNumero"}) codigo->addWidget(valor(p, n));
  codigo->addStretch();
  f->addRow(QStringLiteral("Código Genealógico"), codigo);
  f->addRow(QStringLiteral("Nombre"), valor(p, "lblNombre"));
  f->addRow(QStringLiteral("F.Nac."), valor(p, "lblNacimiento"));
  f->addRow(QStringLiteral("Crotal"), valor(p, "lblCrotal"));
  f->addRow(QStringLiteral("Nº Identificación"), valor(p, "lblNumeroId"));
  // Makes one row with a code and its description side by side; the form layout takes ownership of
  // the returned layout.
  const auto conCodigo = [&](const char* cod, const char* nombre) {
    auto* h = new QHBoxLayout;
    h->addWidget(etiqueta(QStringLiteral("Cód.")));
    h->addWidget(valor(p, cod));
    h->addSpacing(12);
    h->addWidget(valor(p, nombre), 1);
    return h;
  };
  f->addRow(QStringLiteral("Explotación"), conCodigo("lblCodExplotacion", "lblExplotacion"));
  f->addRow(QStringLiteral("Destino"), conCodigo("lblCodDestino", "lblDestino"));
  auto* pelo = new QHBoxLayout;
  // Seven slots for the two-character coat codes that MuestraDatosEjemplar cuts from Resena. The
  // minimum width keeps an empty slot's place in the row.
  for (int i = 1; i <= 7; ++i) valor(p, QStringLiteral("lblR%1").arg(i))->setMinimumWidth(28);
  for (int i = 1; i <= 7; ++i) pelo->addWidget(p->findChild<QLabel*>(QStringLiteral("lblR%1").arg(i)));
  pelo->addWidget(valor(p, "lblResenas"), 1);
  f->addRow(QStringLiteral("Pelo"), pelo);
  f->addRow(QStringLiteral("F.Alta"), valor(p, "lblFechaAlta"));
  f->addRow(QStringLiteral("Causa Baja"), valor(p, "lblCausaBaja"));
  f->addRow(QStringLiteral("F.Baja"), valor(p, "lblFechaBaja"));
  *imagen = new QLabel(p);
  (*imagen)->setObjectName(QStringLiteral("Imagen"));
  (*imagen)->setFixedSize(280, 210);
  (*imagen)->setAlignment(Qt::AlignCenter);
  (*imagen)->setFrameShape(QFrame::Box);
  // Visible by default; MuestraDatosEjemplar hides it once a photo has been decoded, and clearing
  // the page shows it again.
  auto* lblNo = new QLabel(QStringLiteral("Fotografía no disponible"), p);
  lblNo->setObjectName(QStringLiteral("lblNo"));
  *vd3Panatalla = ui::Boton("vd3Panatalla", QStringLiteral("..."), p);
  (*vd3Panatalla)->setFixedWidth(32);
  auto* foto = new QVBoxLayout;
  foto->addWidget(*imagen);
  auto* pie = new QHBoxLayout;
  pie->addWidget(lblNo, 1);
  pie->addWidget(*vd3Panatalla);
  foto->addLayout(pie);
  foto->addStretch();
  auto* h = new QHBoxLayout(p);
  h->addLayout(f, 1);
  h->addLayout(foto);
  return p;
}

QWidget* PaginaGenealogia() {
  auto* p = new QWidget;
  auto* g = new QGridLayout(p);
  // The suffix completes the label names: P and M are the parents, AP and AAP the father's
  // parents, AM and AAM the mother's.
  const struct {
    const char* sufijo;
    const char* codigo;
    const char* nombre;
  } parientes[] = {{"P", "Código Padre", "Nombre Padre"},
                   {"M", "Código Madre", "Nombre Madre"},
                   {"AP", "Cód. Abuelo Pat", "Nom. Abuelo Pat."},
                   {"AAP", "Cód. Abuela Pat", "Nom. Abuela Pat."},
                   {"AM", "Cód. Abuelo Mat.", "Nom Abuelo Mat."},
                   {"AAM", "Cód. Abuela Mat.", "Nom Abuela Mat."}};
  // Each relative takes one grid row: title, three code parts in columns 1 to 3, second title,
  // name. After the six relatives it stands at 6, an empty row that takes the spare height and
  // keeps the others together at the top.
  int fila = 0;
  for (const auto& par : parientes) {
    const QString s = QString::fromLatin1(par.sufijo);
    g->addWidget(etiqueta(QString::fromUtf8(par.codigo)), fila, 0);
    int col = 1;
    for (const char* parte : {"lblSigla", "lblGuarismo", "lblNumero"}) {
      QLabel* l = valor(p, QString::fromLatin1(parte) + s);
      l->setMinimumWidth(48);
      g->addWidget(l, fila, col++);
    }
    g->addWidget(etiqueta(QString::fromUtf8(par.nombre)), fila, 4);
    g->addWidget(valor(p, QStringLiteral("lblNombre") + s), fila, 5);
    ++fila;
  }
  g->setColumnStretch(5, 1);
  g->setRowStretch(fila, 1);
  return p;
}

void MuestraDatosLidia(QWidget* v, const lookup::Lista& lidias) {
  for (int i = 0; i < etiquetasLidia().size(); ++i)
    pon(v, etiquetasLidia()[i], lidias.texto(QString::fromLatin1(kCamposLidia[i])));
  // A Null Pendiente converts to 0 and so leaves the box unchecked.
  if (auto* c = v->findChild<QCheckBox*>(QStringLiteral("chPendiente")))
    c->setChecked(lidias.valor(QStringLiteral("Pendiente")).toInt() != 0);
}

void LimpiaDatosLidia(QWidget* v) {
  for (const QString& n : etiquetasLidia()) pon(v, n, QString());
  if (auto* c = v->findChild<QCheckBox*>(QStringLiteral("chPendiente"))) c->setChecked(false);
}

// The photo and its notice are not in the label list and are reset separately.
void LimpiaDatosEjemplar(QWidget* v) {
  for (const QString& n : etiquetasEjemplar()) pon(v, n, QString());
  if (auto* i = v->findChild<QLabel*>(QStringLiteral("Imagen"))) i->clear();
  if (auto* n = v->findChild<QLabel*>(QStringLiteral("lblNo"))) n->setVisible(true);
}

// Fills both the animal page and the pedigree page from the list's current row. Gives the path of
// the photo on success, or "" when there is none or it could not be decoded, so a non-empty result
// means a readable image.
QString MuestraDatosEjemplar(QWidget* v, const lookup::Lista& toros) {
  const auto campo = [&](const QString& c) { return toros.texto(c); };
  const struct {
    const char* etiqueta;
    const char* campo;
  } directos[] = {{"lblSigla", "Sigla"},         {"lblSexo", "Sexo"},
                  {"lblNombre", "Nombre"},       {"lblGuarismo", "Guarismo"},
                  {"lblNacimiento", "FechaNacimiento"}, {"lblCrotal", "NumeroCrotal"},
                  {"lblNumero", "Numero"},       {"lblNumeroId", "NumeroIdentificacion"},
                  {"lblFechaAlta", "FechaAlta"}, {"lblCausaBaja", "CausaBaja"},
                  {"lblFechaBaja", "FechaBaja"}};
  for (const auto& d : directos) pon(v, QString::fromLatin1(d.etiqueta), campo(QString::fromLatin1(d.campo)));
  // A negative key is raised to 0 before the two look-ups, which give "" when no row has that key.
  const qint64 destino = std::max<qint64>(0, ClaveDe(toros.valor(QStringLiteral("A_Destinos"))));
  pon(v, "lblDestino", DameDescripcionDestino(destino));
  pon(v, "lblCodDestino", DameCodigoDestino(destino));
  const QString resena = campo(QStringLiteral("Resena"));
  // Cuts the text into pairs: "ABCDEF" puts AB, CD and EF in lblR1 to lblR3, and mid gives an
  // empty text past the end, which clears lblR4 to lblR7.
  for (int i = 0; i < 7; ++i) pon(v, QStringLiteral("lblR%1").arg(i + 1), resena.mid(i * 2, 2));
  pon(v, "lblResenas", core::DameTextoResenas(resena, campo(QStringLiteral("Sexo")) == QLatin1String("M")));
  const qint64 explot = std::max<qint64>(0, ClaveDe(toros.valor(QStringLiteral("a_explotaciones"))));
  pon(v, "lblCodExplotacion", DameNumExplotacionToro(explot));
  pon(v, "lblExplotacion", DameNombreExplotacionToro(explot));
  for (const char* s : {"P", "M"}) {
    const QString suf = QString::fromLatin1(s);
    for (const char* c : {"Sigla", "Numero", "Nombre"})
      pon(v, QStringLiteral("lbl") + QString::fromLatin1(c) + suf, campo(QString::fromLatin1(c) + suf));
    // The list brings the animal's own guarismo as a column, but for the parents it is worked out
    // here from their birth date.
    pon(v, QStringLiteral("lblGuarismo") + suf, core::DameGuarismo(campo(QStringLiteral("FechaNacimiento") + suf)));
  }
  // Grandparents, one side at a time.
  const struct {
    const char* padre;
    const char* abuelo;
    const char* abuela;
  } lados[] = {{"A_Padre", "AP", "AAP"}, {"A_Madre", "AM", "AAM"}};
  for (const auto& lado : lados) {
    // F is the parent, A its father and B its mother. The left joins keep the row when only one
    // grandparent is recorded, so the known one still appears.
    const db::Snapshot s = core::bd().snapshot(
        QStringLiteral("SELECT A.Sigla, A.Numero, A.FechaNacimiento, A.Nombre, B.Sigla, B.Numero, B.FechaNacimiento, "
                       "B.Nombre FROM T_FICHAS F LEFT JOIN T_FICHAS A ON F.A_Padre = A.A_Fichas "
                       "LEFT JOIN T_FICHAS B ON F.A_Madre = B.A_Fichas WHERE F.A_Fichas = ?"),
        {ClaveDe(toros.valor(QString::fromLatin1(lado.padre)))});
    // Columns 0 to 3 belong to the grandfather and 4 to 7 to the grandmother, hence the step of 4.
    // When the parent has no row every label is written empty, so nothing of the previous animal
    // remains.
    int base = 0;
    for (const char* suf : {lado.abuelo, lado.abuela}) {
      const QString s2 = QString::fromLatin1(suf);
      const auto c = [&](int i) { return s.vacio() ? QString() : core::TextoDeValor(s.campo(base + i)); };
      pon(v, QStringLiteral("lblSigla") + s2, c(0));
      pon(v, QStringLiteral("lblNumero") + s2, c(1));
      pon(v, QStringLiteral("lblGuarismo") + s2, s.vacio() ? QString() : core::DameGuarismo(c(2)));
      pon(v, QStringLiteral("lblNombre") + s2, c(3));
      base += 4;
    }
  }
  // The first default photo whose file exists, decoded at the label's size.
  const QString ruta = FotoPredeterminada(ClaveDe(toros.valor(QStringLiteral("A_Fichas"))));
  auto* etiqueta = v->findChild<QLabel*>(QStringLiteral("Imagen"));
  // Without an Imagen label the photo is still read, at full-screen size, because the returned
  // path depends on whether it decodes. No path leaves an empty reading, handled below like a
  // failed one.
  const imagen::Lectura l =
      ruta.isEmpty() ? imagen::Lectura{} : imagen::Lee(ruta, etiqueta ? etiqueta->size() : imagen::kPantallaCompleta);
  // The picture is fitted inside the label with its proportions kept: in a 280 by 210 label, one
  // of 1400 by 700 is drawn at 280 by 140. With no image the label is cleared, so the last
  // animal's photo does not stay.
  if (etiqueta) {
    if (l.imagen.isNull())
      etiqueta->clear();
    else
      etiqueta->setPixmap(
          QPixmap::fromImage(l.imagen.scaled(etiqueta->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
  }
  if (auto* n = v->findChild<QLabel*>(QStringLiteral("lblNo"))) {
    n->setVisible(l.imagen.isNull());
    // The reader's reason for a failure is offered as the notice's tooltip.
    n->setToolTip(l.motivo);
  }
  return l.imagen.isNull() ? QString() : ruta;
}

namespace {
// Shared course of both deletions: no current row gives the notice, a "no" leaves everything
// untouched, and otherwise the row's key goes to the function passed in.
void eliminaDeLista(lookup::Lista& lista, const QString& aviso, const QString& pregunta,
                    const std::function<void(qint64)>& elimina) {
  if (!lista.hayFila()) return core::MuestraAviso(aviso);
  if (!core::PreguntaSiNo(pregunta)) return;
  try {
    elimina(lista.clave());
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
  // Runs after a database error as well, so the list shows what is really stored whether or not
  // the deletion went through.
  lista.requery();
}
}  // namespace

// The list's key must be the bullfight's, since it goes unchanged to EliminaLidia.
void EliminaLidiaDeLista(lookup::Lista& lidias) {
  eliminaDeLista(lidias, QStringLiteral("Seleccione una lidia para eliminar"),
                 QStringLiteral("¿Desea eliminar este lidia con todos sus toros relacionados?"), EliminaLidia);
}

// Here the key must be that of the bull's row in the bullfight (idTorosLidia), not the animal's
// A_Fichas.
void EliminaToroDeLista(lookup::Lista& toros) {
  eliminaDeLista(toros, QStringLiteral("Seleccione un toro para eliminar"),
                 QStringLiteral("¿Desea eliminar este toro de la lidia?"), EliminaToroLidia);
}

}  // namespace bullfights::paneles
