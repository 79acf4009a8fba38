/*
 * Edits the coat codes of one animal and writes them back to its T_FICHAS row. The caller sets
 * ficha and sexo before showing the dialog, whose first show loads the stored codes into the
 * boxes. Grabar saves and accepts, while Salir and Cancelar reject without writing.
 */
#include "animals/frmResenaHerrado.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "animals/CajasPelo.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Formularios.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/TeclasPrevias.h"

frmResenaHerrado::frmResenaHerrado(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmResenaHerrado"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);
  auto* raiz = new QGridLayout(this);
  lblResenas_ = new QLabel;
  lblResenas_->setObjectName(QStringLiteral("lblResenas"));
  lblResenas_->setWordWrap(true);
  lblResenas_->setFrameShape(QFrame::StyledPanel);
  // The sex is asked for through a function because sexo is set only after construction; a copy
  // taken here would be blank.
  pelo_ = new animals::CajasPelo(lblResenas_, false, [this] { return sexo == QLatin1String("M"); });
  auto* btnInfoPelo = ui::Boton("btnInfoPelo", QStringLiteral("..."));
  btnInfoPelo->setFixedWidth(36);
  connect(btnInfoPelo, &QPushButton::clicked, this, [this] {
    QWidget* w = forms::crea(QStringLiteral("frmInfoPelo"));
    if (!w) return forms::noDisponible(QStringLiteral("Pelo"));
    // Passing the flags again keeps the list a separate window, since setParent without them would
    // embed it here as a plain child.
    w->setParent(this, w->windowFlags());
    // This origin makes the list look for frmResenaHerrado, the object name set above, so the two
    // must stay in step.
    w->setProperty("origen", QStringLiteral("ResenaHerrado"));
    forms::muestraModal(w);
  });
  auto* imgLogo = new QLabel;
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  raiz->addWidget(imgLogo, 0, 0);
  raiz->addWidget(new QLabel(QStringLiteral("Pelo")), 1, 0);
  auto* fila = new QHBoxLayout;
  fila->addWidget(pelo_);
  fila->addWidget(btnInfoPelo);
  fila->addStretch(1);
  raiz->addLayout(fila, 1, 1);
  raiz->addWidget(lblResenas_, 2, 1);
  auto* botones = new QVBoxLayout;
  auto* cmdSalir = ui::Boton("cmdSalir", QStringLiteral("Salir"));
  auto* btnGrabar = ui::Boton("btnGrabar", QStringLiteral("Grabar"));
  auto* btnCancelar = ui::Boton("btnCancelar", QStringLiteral("Cancelar"));
  connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnGrabar, &QPushButton::clicked, this, &frmResenaHerrado::btnGrabar_Click);
  botones->addWidget(cmdSalir);
  botones->addStretch(1);
  botones->addWidget(btnGrabar);
  botones->addWidget(btnCancelar);
  raiz->addLayout(botones, 0, 2, 4, 1);
  raiz->setColumnStretch(1, 1);
  raiz->setRowStretch(3, 1);
  ui::EnterComoTab(this);
  ui::SecuenciaCarga(this);
}

void frmResenaHerrado::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Loads on the first show only. Loading again on a later show would replace codes changed but
  // not yet saved.
  if (!cargada_) Form_Load();
}

void frmResenaHerrado::Form_Load() {
  cargada_ = true;
  // A null result leaves the boxes as they were built.
  const QVariant r =
      core::bd().scalar(QStringLiteral("SELECT Resena FROM T_FICHAS WHERE A_Fichas = ?"), {ficha});
  if (r.isNull()) return;
  pelo_->ponResena(r.toString());
}

void frmResenaHerrado::btnGrabar_Click() {
  try {
    // The text is normalized before it is stored, so the saved codes may differ from those in the
    // boxes.
    core::bd().execute(QStringLiteral("UPDATE T_FICHAS SET Resena = ? WHERE A_Fichas = ?"),
                       {core::NormalizaTexto(pelo_->resena()), ficha});
  } catch (const db::Error& e) {
    // After an error the dialog stays open with its codes, so the save can be tried again.
    // accept() is reached only once the update has run.
    core::MuestraError(QStringLiteral("No se ha podido grabar la reseña: ") + e.mensaje());
    return;
  }
  accept();
}

