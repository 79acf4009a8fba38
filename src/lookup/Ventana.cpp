/*
 * Gives the lookup windows their common behaviour: a dialog that loads once, edit boxes tied to
 * fields, and database actions whose errors are told to the user. Ventana runs Form_Load on the
 * first showing or on an earlier call to carga. Campos builds one box per definition, fills them
 * from the current row of a Lista and gives back the typed values for saving. Saving and deleting
 * both go through Intenta, so a database error becomes a message and the window can go on.
 */
#include "lookup/Ventana.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "lookup/Lista.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/TeclasPrevias.h"
#include "ui/TextoEntero.h"

namespace lookup {

Ventana::Ventana(const char* nombre, QWidget* padre) : QDialog(padre) {
  setObjectName(QString::fromLatin1(nombre));
  // Closing deletes the window, so it has to be created with new and no pointer to it may be used
  // after that.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  // the window sees Enter before its controls
  ui::PreviaTeclas(this, [this](QKeyEvent* k, QWidget* foco) {
    return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && teclaEnter(foco);
  });
}

// Form_Load is virtual and can't be run from the constructor, where the derived window doesn't
// exist yet. The flag is set first, so a call to carga from within Form_Load doesn't load twice.
void Ventana::carga() {
  if (cargada_) return;
  cargada_ = true;
  setWindowTitle(g::tituloAplicacion);
  Form_Load();
}

bool Ventana::teclaEnter(QWidget*) { return false; }

void Ventana::showEvent(QShowEvent* e) {
  // Loading comes before the base handler, so the window is filled by the time the dialog handles
  // its showing.
  carga();
  QDialog::showEvent(e);
}

QPushButton* Ventana::boton(const char* nombre, const QString& texto) { return ui::Boton(nombre, texto, this); }

QLineEdit* Ventana::caja(const char* nombre, int maximo) { return ui::Caja(nombre, maximo, this); }

QLabel* Ventana::etiqueta(const QString& texto, const char* nombre) {
  auto* l = new QLabel(texto, this);
  if (nombre) l->setObjectName(QString::fromLatin1(nombre));
  return l;
}

QLabel* Ventana::logo() {
  auto* l = new QLabel(this);
  l->setObjectName(QStringLiteral("imgLogo"));
  return l;
}

void Ventana::dimensiona(double divisorAlto, double divisorAncho) {
  ui::SecuenciaCarga(this, ui::Divisores{divisorAlto, divisorAncho});
  ui::CentraFormulario(this);
}

// When `guarda` fails, the window stays open with what was typed. `lista` may be null, and then
// the window just closes.
void Ventana::guardaYCierra(Lista* lista, const std::function<qint64()>& guarda) {
  qint64 clave = -1;
  if (!Intenta([&] { clave = guarda(); })) return;
  if (lista) lista->requeryEn(clave);
  close();
}

// A null pointer or another kind of widget gives an empty text, so asking Campos for the text of
// an unknown box gives "" too.
QString textoDe(const QWidget* caja) {
  if (const auto* l = qobject_cast<const QLineEdit*>(caja)) return l->text();
  if (const auto* p = qobject_cast<const QPlainTextEdit*>(caja)) return p->toPlainText();
  if (const auto* e = qobject_cast<const QLabel*>(caja)) return e->text();
  return {};
}

void ponTexto(QWidget* caja, const QString& texto) {
  if (auto* l = qobject_cast<QLineEdit*>(caja)) l->setText(texto);
  else if (auto* p = qobject_cast<QPlainTextEdit*>(caja)) p->setPlainText(texto);
  else if (auto* e = qobject_cast<QLabel*>(caja)) e->setText(texto);
}

void soloLectura(QWidget* caja, bool si) {
  if (auto* l = qobject_cast<QLineEdit*>(caja)) l->setReadOnly(si);
  else if (auto* p = qobject_cast<QPlainTextEdit*>(caja)) p->setReadOnly(si);
}

// setText fires textChanged again from inside the handler; the second pass finds the text already
// in capitals and stops there. Typing "a" after "AB" gives "ABA".
void enMayusculas(QLineEdit* caja) {
  QObject::connect(caja, &QLineEdit::textChanged, caja, [caja](const QString& t) {
    if (t == t.toUpper()) return;
    caja->setText(t.toUpper());
    caja->setCursorPosition(caja->text().size());
  });
}

// cajas_ gets one box per definition in the same order, and the other methods pair the two by
// index. The definitions hold plain char pointers, so the names have to outlive this object, as
// literals do.
Campos::Campos(QVector<CampoPanel> definicion, QWidget* padre) : def_(std::move(definicion)) {
  for (const CampoPanel& c : def_) {
    QWidget* w;
    if (c.multilinea) {
      auto* p = new QPlainTextEdit(padre);
      // Tab moves on to the next box instead of being typed into the text.
      p->setTabChangesFocus(true);
      p->setMaximumHeight(p->fontMetrics().height() * 4 + 12);
      w = p;
    } else {
      auto* l = new QLineEdit(padre);
      ui::LimitaTexto(l, c.maximo);
      w = l;
    }
    w->setObjectName(QString::fromLatin1(c.caja));
    cajas_ << w;
  }
}

// Names are compared by their characters, not by pointer. An unknown name gives nullptr.
QWidget* Campos::caja(const char* nombre) const {
  for (int i = 0; i < def_.size(); ++i)
    if (qstrcmp(def_[i].caja, nombre) == 0) return cajas_[i];
  return nullptr;
}

QString Campos::texto(const char* nombre) const { return textoDe(caja(nombre)); }

// The qualifier is needed because the member's own name hides the free function.
void Campos::ponTexto(const char* nombre, const QString& texto) { lookup::ponTexto(caja(nombre), texto); }

void Campos::muestra(const Lista& lista) {
  for (int i = 0; i < def_.size(); ++i) lookup::ponTexto(cajas_[i], lista.hayFila() ? lista.texto(def_[i].campo) : QString());
}

void Campos::limpia() {
  for (QWidget* w : cajas_) lookup::ponTexto(w, {});
}

void Campos::soloLectura(bool si) {
  for (QWidget* w : cajas_) lookup::soloLectura(w, si);
}

QFormLayout* Campos::formulario(QWidget* padre) const {
  auto* f = new QFormLayout(padre);
  f->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
  for (int i = 0; i < def_.size(); ++i) {
    // Without a caption the box takes the whole width of the form.
    if (def_[i].etiqueta.isEmpty()) f->addRow(cajas_[i]);
    else f->addRow(def_[i].etiqueta, cajas_[i]);
  }
  return f;
}

// Takes every box, changed or not, and the values are plain text as typed.
Valores Campos::valores() const {
  Valores v;
  for (int i = 0; i < def_.size(); ++i) v.append({def_[i].campo, textoDe(cajas_[i])});
  return v;
}

void Informa(const QString& texto) { core::MuestraInformacion(texto); }

void MensajeSimple(const QString& texto) {
  dlg::dialogos().mensaje({core::kTitulo, texto, dlg::Botones::Aceptar, dlg::Icono::Ninguno});
}

bool PreguntaSinIcono(const QString& texto) {
  return dlg::dialogos().mensaje({core::kTitulo, texto, dlg::Botones::SiNo, dlg::Icono::Ninguno}) ==
         dlg::Respuesta::Si;
}

// Only db::Error is caught; other exceptions pass through. Results are handed out through captured
// variables, which keep their earlier value if the action fails before setting them.
bool Intenta(const std::function<void()>& accion) {
  try {
    accion();
    return true;
  } catch (const db::Error& e) {
    core::MuestraError(QStringLiteral("No se ha podido completar la operación en la base de datos:\n%1").arg(e.mensaje()));
    return false;
  }
}

// `borrada` turns true only when EliminaFila returns no message; a row in use, a confirmation not
// given and a database error all leave it false. The returns inside leave just the lambda.
bool EliminaConfirmando(const Catalogo& c, qint64 clave, const QString& titulo, const std::function<void()>& antes) {
  bool borrada = false;
  Intenta([&] {
    const QString enUso = UsosDe(c, clave);
    if (!enUso.isEmpty()) {
      core::MuestraAviso(enUso);
      return;
    }
    // The use check comes first, so nobody has to type a confirmation for a row that can't be
    // deleted.
    if (!core::ConfirmaTecleando(titulo)) return;
    const QString rechazo = EliminaFila(c, clave, antes);
    if (!rechazo.isEmpty()) core::MuestraAviso(rechazo);
    borrada = rechazo.isEmpty();
  });
  return borrada;
}

namespace entrega {

QWidget* ventana(const QString& nombre) { return forms::busca(nombre); }

// A window that is not open or a control that is not found is passed over silently, so the result
// of `ventana` can be given here unchecked.
void texto(QWidget* v, const char* control, const QString& t) {
  if (!v) return;
  if (auto* w = v->findChild<QWidget*>(QString::fromLatin1(control))) lookup::ponTexto(w, t);
}

void propiedad(QWidget* v, const char* nombre, const QVariant& valor) {
  if (v) v->setProperty(nombre, valor);
}

}  // namespace entrega

}  // namespace lookup
