/*
 * Shows a menu whose buttons come from a local table: each one creates a window by name, may set
 * one property on it, shows it modally and then closes the menu. The last button instead deletes
 * the animal whose key is in idFicha, which the caller must set beforehand. That path checks for
 * dependencies, asks, deletes, reports, and then moves an open frmFichas on to the next animal.
 */
#include "animals/frmBajas1.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "animals/BajaEjemplar.h"
#include "animals/frmFichas.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

frmBajas1::frmBajas1(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmBajas1"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);
  auto* raiz = new QVBoxLayout(this);
  auto* arriba = new QHBoxLayout;
  auto* imgLogo = new QLabel;
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  arriba->addWidget(imgLogo);
  arriba->addStretch(1);
  auto* cmdSalir = ui::Boton("cmdSalir", QStringLiteral("Salir"));
  connect(cmdSalir, &QPushButton::clicked, this, &QDialog::close);
  arriba->addWidget(cmdSalir, 0, Qt::AlignTop);
  raiz->addLayout(arriba);

  struct Entrada {
    const char* boton;
    const char* texto;
    const char* ventana;
    const char* propiedad;
    QVariant valor;
  };
  // A null propiedad means the window needs no setting. Two rows carry one: the transfer window
  // gets TrasladoBaja = true and frmLidias2 gets modo = "Grupo".
  const Entrada entradas[] = {
      {"btnVenta", "Venta", "frmEditarVenta", nullptr, {}},
      {"btnSacrificio", "Sacrificio", "frmBajaSacrificio", nullptr, {}},
      {"btnMuerte", "Muerte", "frmBajaMuertes", nullptr, {}},
      {"btnTraslado", "Baja Traslado", "frmAnadirTraslado", "TrasladoBaja", true},
      {"btnCambioGanaderia", "Cambio Ganaderia", "frmCambioGanaderia", nullptr, {}},
      {"cmdBajaLidia", "Baja Lidia", "frmLidias2", "modo", QStringLiteral("Grupo")},
      {"cmdEncierros", "Encierros", "frmEncierros", nullptr, {}},
  };
  auto* rejilla = new QGridLayout;
  rejilla->setHorizontalSpacing(12);
  int fila = 0;
  for (const Entrada& e : entradas) {
    auto* b = ui::Boton(e.boton, QString());
    b->setFixedSize(48, 36);
    const QString ventana = QString::fromLatin1(e.ventana), texto = QString::fromUtf8(e.texto);
    const char* propiedad = e.propiedad;
    const QVariant valor = e.valor;
    // Everything is captured by value because entradas dies with the constructor, long before a
    // click. Copying the bare pointer propiedad is enough, since it points to a string literal.
    connect(b, &QPushButton::clicked, this, [this, ventana, texto, propiedad, valor] {
      QWidget* w = forms::crea(ventana);
      // When the window can't be created the menu stays open, as close() below is not reached.
      if (!w) return forms::noDisponible(texto);
      if (propiedad) w->setProperty(propiedad, valor);
      forms::muestraModal(w);
      close();
    });
    rejilla->addWidget(b, fila, 0);
    rejilla->addWidget(new QLabel(texto), fila, 1);
    ++fila;
  }
  auto* cmdEliminar = ui::Boton("cmdEliminar", QString());
  cmdEliminar->setFixedSize(48, 36);
  connect(cmdEliminar, &QPushButton::clicked, this, &frmBajas1::cmdEliminar_Click);
  rejilla->addWidget(cmdEliminar, fila, 0);
  rejilla->addWidget(new QLabel(QStringLiteral("Eliminar Registro")), fila, 1);
  rejilla->setColumnStretch(1, 1);
  raiz->addLayout(rejilla);
  raiz->addStretch(1);
  ui::SecuenciaCarga(this);
}

void frmBajas1::cmdEliminar_Click() {
  const QString razones = animals::CompruebaDependenciasEjemplar(idFicha);
  // An empty text means no dependencies were found and gives the plain question. Otherwise the
  // text is set into the middle of the warning sentence, so it must read on from "eliminación ".
  // Dependencies only change the question; a Si deletes in both cases.
  const dlg::Mensaje pregunta =
      razones.isEmpty()
          ? dlg::Mensaje{core::kTitulo,
                         QStringLiteral("¿Seguro que quiere eliminar el ejemplar seleccionado? Le recordamos que este "
                                        "proceso es irreversible."),
                         dlg::Botones::SiNo, dlg::Icono::Informacion}
          : dlg::Mensaje{core::kTitulo,
                         QStringLiteral("El animal seleccionado para su eliminación ") + razones +
                             QStringLiteral(" por lo tanto Ferrumba considera que no es recomendable eliminarlo,"
                                            "¿Desea eliminarlo?"),
                         dlg::Botones::SiNo, dlg::Icono::Ninguno};
  if (dlg::dialogos().mensaje(pregunta) != dlg::Respuesta::Si) return;
  // A database error and a false result are told apart: the first shows the error's text, the
  // second says the animal no longer exists. Neither moves the card.
  bool borrado = false;
  try {
    borrado = animals::EliminaEjemplar(idFicha);
  } catch (const db::Error& e) {
    core::MuestraError(QStringLiteral("No se ha podido eliminar el ejemplar: ") + e.mensaje());
    return;
  }
  if (!borrado) {
    core::MuestraInformacion(QStringLiteral("El ejemplar ya no existe"));
    return;
  }
  core::MuestraInformacion(QStringLiteral("El ejemplar ha sido dado de baja con éxito"));
  if (auto* card = forms::busca<frmFichas>(QStringLiteral("frmFichas"))) {
    const int fila = card->filaActual();
    // From row 4 this asks for the key in row 5. No current row (negative fila) or a key of 0
    // leaves the card where it is.
    if (const qint32 siguiente = fila >= 0 ? card->fichaEnFila(fila + 1) : 0) {
      card->posiciona(siguiente);
      card->idFicha = siguiente;
    }
  }
}
