/*
 * Shows four ancestors of one animal as pairs of rows, a heading above a line with code, name and
 * notes. The constructor builds empty labels and gives them object names; Carga reads the data and
 * finds the labels again by those names. Loading happens when ficha is written through ponFicha,
 * or at the first show if nothing has loaded by then.
 */
#include "genealogy/frmGenealogia.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "genealogy/Genealogia.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

frmGenealogia::frmGenealogia(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmGenealogia"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* imgLogo = new QLabel;
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  auto* btnSalir = ui::Boton("btnSalir", QStringLiteral("Salir"));
  connect(btnSalir, &QPushButton::clicked, this, &QDialog::reject);
  Label1 = new QLabel;
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignCenter);
  QFont negrita = Label1->font();
  negrita.setBold(true);
  Label1->setFont(negrita);

  auto* filas = new QGridLayout;
  filas->setHorizontalSpacing(10);
  filas->setVerticalSpacing(2);
  struct Fila {
    const char *cabecera, *texto, *codigo, *nombre, *notas;
  };
  // These object names are the link with Carga, which repeats them as literals. Both places must
  // change together: a name that is not found gives a null label there, and writing to it would
  // crash.
  const Fila tabla[] = {{"Label13", "Padre", "lblSiglaP", "lblNombreP", "lblNotasP"},
                        {"Label15", "Madre", "lblSiglaM", "lblNombreM", "lblNotasM"},
                        {"Label53", "Abuelo Pat.", "lblSigAbuPat", "lblNomAbuPat", "lblNotasAP"},
                        {"Label54", "Abuelo Mat.", "lblSigAbuMat", "lblNomAbuMat", "lblNotasAM"}};
  int r = 0;
  // Each ancestor takes two grid rows: the first uses 0 for its heading and 1 for its values, the
  // second 2 and 3. The heading spans the three value columns.
  for (const Fila& f : tabla) {
    auto* cab = new QLabel(QString::fromUtf8(f.texto));
    cab->setObjectName(QString::fromLatin1(f.cabecera));
    cab->setFont(negrita);
    cab->setContentsMargins(4, 1, 4, 1);
    filas->addWidget(cab, r++, 0, 1, 3);
    int c = 0;
    for (const char* n : {f.codigo, f.nombre, f.notas}) {
      auto* l = new QLabel;
      l->setObjectName(QString::fromLatin1(n));
      l->setContentsMargins(4, 0, 4, 4);
      filas->addWidget(l, r, c++);
    }
    ++r;
  }
  filas->setColumnStretch(1, 1);
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(imgLogo);
  arriba->addStretch(1);
  arriba->addWidget(btnSalir, 0, Qt::AlignTop);
  auto* cuerpo = new QVBoxLayout(this);
  cuerpo->addLayout(arriba);
  cuerpo->addWidget(Label1);
  cuerpo->addSpacing(6);
  cuerpo->addLayout(filas);
  cuerpo->addStretch(1);
  ui::SecuenciaCarga(this, ui::Tamano::MitadPantalla);
}

// Reads at once, even when the window is already visible, so an open window can be moved to
// another animal. Assigning the ficha member directly does not refresh what has been loaded.
void frmGenealogia::ponFicha(qint32 f) {
  ficha = f;
  Carga();
}

// Covers an opener that never called ponFicha; later shows keep the data already read.
void frmGenealogia::showEvent(QShowEvent* e) {
  if (!cargado_) Carga();
  QDialog::showEvent(e);
}

void frmGenealogia::Carga() {
  cargado_ = true;
  // The local g does not get in the way of g::idGanaderia in its own initialiser, since a name
  // before :: is looked up only among namespaces and types. When the animal is not found the user
  // is told and the labels are still written from the result.
  const genealogy::GenealogiaPopup g = genealogy::LeeGenealogia(core::bd(), ficha, g::idGanaderia);
  if (!g.encontrado) core::MuestraAviso(QStringLiteral("Error no se encuentra el ejemplar a editar"));
  auto pon = [this](const genealogy::AntepasadoPopup& a, const char* codigo, const char* nombre, const char* notas) {
    const QString color = a.otraGanaderia ? QStringLiteral("color: rgb(255, 0, 0);") : QStringLiteral("color: black;");
    int i = 0;
    for (const char* n : {codigo, nombre, notas}) {
      auto* l = findChild<QLabel*>(QString::fromLatin1(n));
      l->setText(i == 0 ? a.codigo : i == 1 ? a.nombre : a.notas);
      if (a.hay) l->setStyleSheet(color);
      ++i;
    }
  };
  pon(g.padre, "lblSiglaP", "lblNombreP", "lblNotasP");
  pon(g.madre, "lblSiglaM", "lblNombreM", "lblNotasM");
  pon(g.abueloPaterno, "lblSigAbuPat", "lblNomAbuPat", "lblNotasAP");
  pon(g.abueloMaterno, "lblSigAbuMat", "lblNomAbuMat", "lblNotasAM");
}
