#include "genealogy/frmEditarInformeGenealogico.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "genealogy/CatalogoDatosGen.h"
#include "genealogy/PasoCamposDatosGen.h"
#include "genealogy/frmGeneTamanoCampos.h"
#include "genealogy/frmInformeDatosGenealogicos.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

using namespace genealogy::datosgen;

frmEditarInformeGenealogico::frmEditarInformeGenealogico(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmEditarInformeGenealogico"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* g = new QGridLayout(this);
  const PasoCampos paso1 = construyePasoCampos();
  lstCamposOrigen = paso1.origen;
  lstCamposDestino = paso1.destino;
  g->addWidget(paso1.marco, 0, 0, 1, 2);

  auto* paso4 = new QGroupBox(QStringLiteral("Paso 4. Definir la orientación del papel"));
  auto* h4 = new QHBoxLayout(paso4);
  opVertical = ui::Opcion("opVertical", QStringLiteral("Vertical"), h4, true);
  opHorizintal = ui::Opcion("opHorizintal", QStringLiteral("Horizontal"), h4, false);
  g->addWidget(paso4, 1, 0);
  auto* paso5 = new QGroupBox(QStringLiteral("Paso 5. ¿Desea añadir la puntuaciones del ejemplar al informe?"));
  auto* h5 = new QHBoxLayout(paso5);
  opPuntuaciones = ui::Opcion("opPuntuaciones", QStringLiteral("Si"), h5, false);
  opNoPuntuaciones = ui::Opcion("opNoPuntuaciones", QStringLiteral("No"), h5, true);
  h5->addWidget(new QLabel(QStringLiteral("En el orden")));
  NordenPuntuaciones = new QSpinBox;
  NordenPuntuaciones->setObjectName(QStringLiteral("NordenPuntuaciones"));
  NordenPuntuaciones->setRange(1, 10);
  h5->addWidget(NordenPuntuaciones);
  g->addWidget(paso5, 1, 1);

  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  auto* cmdImprimir = ui::Boton("cmdImprimir", QStringLiteral("Imprimir"));
  auto* cmdExit = ui::Boton("cmdExit", QStringLiteral("Exit"));
  botones->addWidget(cmdImprimir);
  botones->addWidget(cmdExit);
  g->addLayout(botones, 2, 0, 1, 2);
  connect(paso1.derecha, &QPushButton::clicked, this, &frmEditarInformeGenealogico::anadeCampo);
  connect(lstCamposOrigen, &QListWidget::itemActivated, this, &frmEditarInformeGenealogico::anadeCampo);
  connect(paso1.izquierda, &QPushButton::clicked, this, &frmEditarInformeGenealogico::quitaCampo);
  connect(cmdImprimir, &QPushButton::clicked, this, &frmEditarInformeGenealogico::cmdImprimir_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
}

void frmEditarInformeGenealogico::carga() {
  const DefinicionDatosGen d = DefinicionDatosGen::carga(core::bd(), idInforme);
  guardadas_ = d.columnas;
  siete_ = d.siete;
  lstCamposDestino->clear();
  for (const ColumnaDatosGen& c : d.columnas) lstCamposDestino->addItem(c.nombre);
}

void frmEditarInformeGenealogico::anadeCampo() {
  if (QListWidgetItem* i = lstCamposOrigen->currentItem()) lstCamposDestino->addItem(i->text());
}

void frmEditarInformeGenealogico::quitaCampo() { delete lstCamposDestino->currentItem(); }

bool frmEditarInformeGenealogico::guardaCampos() {
  QVector<ColumnaDatosGen> columnas;
  for (int i = 0; i < lstCamposDestino->count(); ++i) {
    const QString nombre = lstCamposDestino->item(i)->text();
    if (const CampoDatosGen* e = buscaCampo(nombre)) {
      columnas.append({nombre, e->campo, DameTamanoCampo(nombre, siete_ ? 7 : 10)});
      continue;
    }
    // A stored column the catalogue does not know stays as it was.
    for (const ColumnaDatosGen& g : guardadas_)
      if (g.nombre == nombre) {
        columnas.append(g);
        break;
      }
  }
  try {
    DefinicionDatosGen::reescribeColumnas(core::bd(), idInforme, columnas);
  } catch (const db::Error& e) {
    core::MuestraError(QStringLiteral("No se han podido guardar los campos: ") + e.mensaje());
    return false;
  }
  guardadas_ = columnas;
  return true;
}

void frmEditarInformeGenealogico::cmdImprimir_Click() {
  if (!guardaCampos()) return;
  frmInformeDatosGenealogicos::propiedades().ordenPuntuaciones = NordenPuntuaciones->value();
  auto* t = new frmGeneTamanoCampos(this);
  t->Puntuaciones = opPuntuaciones->isChecked();
  t->idInforme = idInforme;
  t->Vertical = opVertical->isChecked();
  t->tam = siete_ ? 0.15 : 0.21;
  t->carga();
  t->exec();
}
