/*
 * Builds the window that lists either the score items or the values of one item, and hands the
 * picked row to the open score editor. The two modes meet in the editor's CodApartado property:
 * the item picker writes it and the value picker reads it on loading, so the item has to be picked
 * first. The four classes at the end only fix the window name, the scheme and the mode.
 */
#include "grading/SelectoresPuntuacion.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Mensajes.h"
#include "lookup/Lista.h"
#include "platform/Formularios.h"
#include "ui/OrdenTabulador.h"

namespace grading {

SelectorPuntuacion::SelectorPuntuacion(const char* nombre, Sistema s, bool valores, QWidget* padre)
    : Ventana(nombre, padre), sistema_(s), valores_(valores) {
  const auto& t = Tablas(s);
  QVector<lookup::ColumnaLista> columnas{{"TIPO PUNTUACION", "DESCRIPCION"}};
  if (valores) columnas = {{"Cod", t.codValor}, {"PUNTUACION", "DESCRIPCION"}, {"Valor", "Valor"}};
  // The key column follows the mode, and cmdAceptar_Click relies on it: the key it delivers is a
  // value's or an item's accordingly.
  lista_ = new lookup::Lista("gridPuntuaciones", columnas, valores ? t.claveValor : t.claveItem, this);
  lista_->setObjectName(QStringLiteral("dynT_PuntuacionesTienta"));

  auto* cmdAceptar = boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* cmdExit = boton("cmdExit", QStringLiteral("Salir"));
  connect(cmdAceptar, &QPushButton::clicked, this, &SelectorPuntuacion::cmdAceptar_Click);
  connect(cmdExit, &QPushButton::clicked, this, &SelectorPuntuacion::cmdExit_Click);
  auto* cabecera = new QHBoxLayout;
  cabecera->addWidget(logo());
  cabecera->addStretch();
  cabecera->addWidget(cmdExit, 0, Qt::AlignTop);
  auto* pie = new QHBoxLayout;
  pie->addStretch();
  pie->addWidget(cmdAceptar);
  if (valores) {
    auto* cmdSalir = boton("cmdSalir", QStringLiteral("Salir"));
    connect(cmdSalir, &QPushButton::clicked, this, &SelectorPuntuacion::cmdExit_Click);
    pie->addWidget(cmdSalir);
  }
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(cabecera);
  raiz->addWidget(lista_->grid(), 1);
  raiz->addLayout(pie);
  ui::OrdenaTabulador(this);
  dimensiona(2, 2);
}

// Looks the editor up by name at each call, so no pointer to it is kept that could outlive it.
QWidget* SelectorPuntuacion::editor() const {
  return forms::busca(sistema_ == Sistema::Lidia ? QStringLiteral("frmModifPuntuacionLidia")
                                                 : QStringLiteral("frmModifPuntuacionTienta"));
}

void SelectorPuntuacion::Form_Load() {
  const auto& t = Tablas(sistema_);
  lookup::Intenta([&] {
    if (!valores_) return lista_->consulta(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(t.items, t.claveItem));
    const QWidget* e = editor();
    // Without an editor, or before it holds a CodApartado, the item is 0: an unset property
    // converts to 0.
    const qint64 item = e ? e->property("CodApartado").toLongLong() : 0;
    // Lidia values by their number, tienta values as stored.
    const QString orden = sistema_ == Sistema::Lidia ? QStringLiteral("val(Valor), %1").arg(t.claveValor) : t.claveValor;
    lista_->consulta(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY %3").arg(t.valores, t.claveItem, orden),
                     {item});
  });
  lista_->grid()->setFocus();
}

// Enter acts as Aceptar whichever widget has the focus, since the argument is ignored.
bool SelectorPuntuacion::teclaEnter(QWidget*) {
  cmdAceptar_Click();
  return true;
}

void SelectorPuntuacion::cmdAceptar_Click() {
  // An empty list has no row to deliver: the window closes and the editor keeps what it had.
  if (!lista_->hayFila()) {
    core::MuestraInformacion(QStringLiteral("Debe definir puntuaciones en Ficheros Auxiliares"));
    close();
    return;
  }
  const auto& t = Tablas(sistema_);
  QWidget* e = editor();
  // The box gets the text to show and the property the key to store. For a value the text is its
  // code, not its DESCRIPCION.
  if (valores_) {
    lookup::entrega::texto(e, "txtPuntuacion", lista_->texto(t.codValor));
    lookup::entrega::propiedad(e, "CodPuntuacion", lista_->clave());
  } else {
    lookup::entrega::texto(e, "txtApartado", lista_->texto(QStringLiteral("DESCRIPCION")));
    lookup::entrega::propiedad(e, "CodApartado", lista_->clave());
  }
  close();
}

void SelectorPuntuacion::cmdExit_Click() { close(); }

}  // namespace grading

using grading::Sistema;

frmListaPuntuacionTienta::frmListaPuntuacionTienta(QWidget* padre)
    : SelectorPuntuacion("frmListaPuntuacionTienta", Sistema::Tienta, false, padre) {}
frmListaPuntuacionLidia::frmListaPuntuacionLidia(QWidget* padre)
    : SelectorPuntuacion("frmListaPuntuacionLidia", Sistema::Lidia, false, padre) {}
frmLstT_Puntuaciones_Tienta::frmLstT_Puntuaciones_Tienta(QWidget* padre)
    : SelectorPuntuacion("frmLstT_Puntuaciones_Tienta", Sistema::Tienta, true, padre) {}
frmLstT_Puntuaciones_lidia::frmLstT_Puntuaciones_lidia(QWidget* padre)
    : SelectorPuntuacion("frmLstT_Puntuaciones_lidia", Sistema::Lidia, true, padre) {}
