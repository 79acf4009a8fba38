/*
 * Shows the catalogue in three lists, where the row chosen in the first decides what the other two
 * load, and keeps the user's marks in the catalogue's own tables. A double click flips the mark of
 * a row and reads that row again. Opening the window and clearing the filter share one routine,
 * which removes the earlier marks and the earlier selection of animals before loading the first
 * list. Database work goes through lookup::Intenta, whose result decides whether accepting closes
 * the window.
 */
#include "animals/frmFiltroCaracteristicas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "animals/BuscadorCatalogo.h"
#include "animals/CaracteristicasAnimal.h"
#include "animals/CatalogoCaracteristicas.h"
#include "animals/FiltroCaracteristicas.h"
#include "core/Globales.h"

using lookup::ColumnaLista;

frmFiltroCaracteristicas::frmFiltroCaracteristicas(QWidget* padre) : Ventana("frmFiltroCaracteristicas", padre) {
  using T = ColumnaLista::Tipo;
  // Each Lista gets its object name, its columns and the key column that clave() returns. The key
  // matters beyond display: it feeds the queries of the lower lists and tells Invierte which
  // record to change.
  apartados_ = new lookup::Lista("gridApartados",
                                 {{"DESCRIPCION", "Descripcion", T::Texto}, {"VALOR", "Datos", T::Casilla}},
                                 QStringLiteral("A_Apartados"), this);
  subapartados_ = new lookup::Lista("gridSubapartados",
                                    {{"CODIGO", "CodCalificacion", T::Texto},
                                     {"DESCRIPCION", "Descripcion", T::Texto},
                                     {"VALOR", "Datos", T::Casilla}},
                                    QStringLiteral("A_SubAPartados"), this);
  tipos_ = new lookup::Lista("gridCaracteristicas",
                             {{"CODIGO", "CodCaracteristica", T::Texto},
                              {"DESCRIPCION", "Descripcion", T::Texto},
                              {"VALOR", "Datos", T::Casilla}},
                             QStringLiteral("A_Tipos_Caracteristicas"), this);
  // The search helper asks for the current apartado through this function at the moment it needs
  // it, so it follows the selection. -1 stands for no row selected.
  buscador_ = new animals::BuscadorCatalogo(this, subapartados_, tipos_,
                                            [this] { return apartados_->hayFila() ? apartados_->clave() : -1; });
  txtFiltro_ = new QPlainTextEdit(this);
  txtFiltro_->setObjectName(QStringLiteral("txtFiltro"));
  txtFiltro_->setReadOnly(true);
  txtFiltro_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtFiltro_->setMaximumHeight(140);
  auto* cmdQueFiltro = boton("cmdQueFiltro", QString::fromUtf8("¿Que filtro he establecido?"));
  auto* cmdLimpiar = boton("cmdLimpiar", QStringLiteral("Limpiar todos los filtros"));
  auto* cmdAceptar = boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* cmdExit = boton("cmdExit", QStringLiteral("Salir"));

  auto* instruccion = etiqueta(QStringLiteral("Seleccione los apartados, subapartados y/o caracteristicas por los "
                                              "cual quiere que se filtren los animales."),
                               "Label1");
  instruccion->setWordWrap(true);
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(logo());
  arriba->addWidget(instruccion, 1);
  arriba->addWidget(cmdExit, 0, Qt::AlignTop);
  auto* listas = new QGridLayout;
  listas->addWidget(etiqueta(QStringLiteral("Apartado"), "Label2"), 0, 0);
  listas->addWidget(etiqueta(QStringLiteral("SubApartado"), "Label3"), 0, 1);
  listas->addWidget(etiqueta(QStringLiteral("Caracteristicas"), "Label4"), 0, 2);
  // Spans two rows because this list has no search frame below it, so it ends level with the
  // frames of the other two.
  listas->addWidget(apartados_->grid(), 1, 0, 2, 1);
  listas->addWidget(subapartados_->grid(), 1, 1);
  listas->addWidget(buscador_->marcoSubapartados(), 2, 1);
  listas->addWidget(tipos_->grid(), 1, 2);
  listas->addWidget(buscador_->marcoTipos(), 2, 2);
  listas->setRowStretch(1, 1);
  for (int c = 0; c < 3; ++c) listas->setColumnStretch(c, 1);
  auto* abajo = new QHBoxLayout;
  auto* comandos = new QVBoxLayout;
  for (QPushButton* b : {cmdQueFiltro, cmdLimpiar, cmdAceptar}) comandos->addWidget(b);
  comandos->addStretch();
  abajo->addWidget(txtFiltro_, 1);
  abajo->addLayout(comandos);
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(arriba);
  raiz->addLayout(listas, 1);
  raiz->addLayout(abajo);

  using F = frmFiltroCaracteristicas;
  connect(cmdQueFiltro, &QPushButton::clicked, this, &F::cmdQueFiltro_Click);
  connect(cmdLimpiar, &QPushButton::clicked, this, &F::cmdLimpiar_Click);
  connect(cmdAceptar, &QPushButton::clicked, this, &F::cmdAceptar_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
  // A new apartado makes both lower lists out of date, so one handler reloads the two, the
  // subapartados first.
  connect(apartados_, &lookup::Lista::filaCambiada, this, [this] {
    CargaGridSubapartados();
    CargaGridCaracteristicas();
  });
  connect(subapartados_, &lookup::Lista::filaCambiada, this, &F::CargaGridCaracteristicas);
  // The table name must belong to the list it is paired with, since Invierte applies the list's
  // key to that table.
  connect(apartados_, &lookup::Lista::dobleClic, this, [this] { Invierte(apartados_, QStringLiteral("T_APARTADOS")); });
  connect(subapartados_, &lookup::Lista::dobleClic, this,
          [this] { Invierte(subapartados_, QStringLiteral("T_SUBAPARTADOS")); });
  connect(tipos_, &lookup::Lista::dobleClic, this,
          [this] { Invierte(tipos_, QStringLiteral("T_TIPOS_CARACTERISTICAS")); });
  dimensiona(1, 1);
}

// Each load starts from an empty filter; marks left from an earlier use are not kept.
void frmFiltroCaracteristicas::Form_Load() { Inicia(); }

void frmFiltroCaracteristicas::Inicia() {
  // The marks go before the query so that the list is read without them. Only the apartados are
  // loaded here; the other lists are filled by the filaCambiada handlers.
  lookup::Intenta([&] {
    animals::QuitaSeleccionEjemplares();
    animals::QuitaMarcasApartados();
    animals::QuitaMarcasSubapartados();
    animals::QuitaMarcasCaracteristicas();
    apartados_->consulta(QStringLiteral("SELECT * FROM T_APARTADOS ORDER BY A_Apartados"));
  });
}

void frmFiltroCaracteristicas::CargaGridSubapartados() {
  // Without apartados there is no key to query by, so the list is left as it stands.
  if (apartados_->cuenta() == 0) return;
  lookup::Intenta([&] { subapartados_->consulta(animals::SqlSubapartados(), {apartados_->clave()}); });
}

void frmFiltroCaracteristicas::CargaGridCaracteristicas() {
  if (apartados_->cuenta() == 0) return;
  lookup::Intenta([&] { tipos_->consulta(animals::SqlTipos(), {apartados_->clave()}); });
}

void frmFiltroCaracteristicas::Invierte(lookup::Lista* lista, const QString& tabla) {
  // Flips the mark in the database first and then rereads the row, so the check box shows what was
  // stored. A double click on the subapartado with key 12 changes record 12 of T_SUBAPARTADOS. If
  // the change fails, the row is not refreshed.
  if (!lista->hayFila()) return;
  const qint64 k = lista->clave();
  lookup::Intenta([&] {
    animals::InvierteMarca(tabla, k);
    // The current row again, without reloading the lists below it.
    const QSignalBlocker b(lista);
    // The signal blocker must still be alive here: a filaCambiada would reload the lower lists and
    // lose the user's place in them.
    lista->refrescaFila();
  });
}

void frmFiltroCaracteristicas::cmdQueFiltro_Click() {
  // Emptied first, so that a failed query does not leave the description of an older filter on
  // view.
  txtFiltro_->clear();
  lookup::Intenta([&] { txtFiltro_->setPlainText(animals::DescribeFiltro()); });
}

void frmFiltroCaracteristicas::cmdLimpiar_Click() {
  // Besides the marks, this drops the selection of animals made by an earlier Aceptar.
  Inicia();
  txtFiltro_->clear();
}

void frmFiltroCaracteristicas::cmdAceptar_Click() {
  // The window closes only if the selection was made; after an error it stays open with the marks
  // in place for another try.
  if (lookup::Intenta([&] { animals::FiltraEjemplares(); })) close();
}

// The helper owns the search boxes, so it decides whether Enter in the focused control was meant
// for it.
bool frmFiltroCaracteristicas::teclaEnter(QWidget* foco) { return buscador_->teclaEnter(foco); }
