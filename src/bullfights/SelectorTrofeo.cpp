/*
 * Lists the trophies of one table and hands the chosen one to the window that asked for it. The
 * definition given to the constructor supplies the table, columns, messages and receiving fields,
 * so one class serves both pickers. The caller must set modo before the user accepts, because modo
 * decides which window receives the key and description.
 */
#include "bullfights/SelectorTrofeo.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Mensajes.h"
#include "lookup/Lista.h"

namespace bullfights {

const DefinicionTrofeo kTrofeoToro{
    "T_TROFEOS_TORO", "A_Trofeos_Toro", "CODTROFEOSTORO", "gridToro", "Trofeos del Toro",
    "Aún no ha definido ningún trofeo pa el Toro. Debe hacerlo desde ficheros auxiliares.", "codTrofeoToro",
    "txtTrofeoToro"};
const DefinicionTrofeo kTrofeoTorero{"T_TROFEOS_TOREROS", "A_Trofeos_Torero", "CODTROFEOSTOREROS", "gridTorero",
                                     "Descripcion", "Debe definir Trofeos para el Torero en ficheros auxiliares.",
                                     "codTrofeoTorero", "txtTrofeoMatador"};

// def is kept as a reference, so it must outlive the window; the two constants above do.
SelectorTrofeo::SelectorTrofeo(const char* nombre, const DefinicionTrofeo& def, QWidget* padre)
    : Ventana(nombre, padre), def_(def) {
  lista_ = new lookup::Lista(def.grid,
                             {{QStringLiteral("Codigo"), QString::fromLatin1(def.codigo)},
                              {QString::fromUtf8(def.tituloDescripcion), QStringLiteral("DESCRIPCION")}},
                             QString::fromLatin1(def.clave), this);
  auto* cmdAceptar = boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* cmdExit = boton("cmdExit", QStringLiteral("Salir"));
  auto* pie = new QHBoxLayout;
  pie->addStretch();
  pie->addWidget(cmdAceptar);
  pie->addWidget(cmdExit);
  auto* v = new QVBoxLayout(this);
  v->addWidget(lista_->grid(), 1);
  v->addLayout(pie);
  connect(cmdAceptar, &QPushButton::clicked, this, &SelectorTrofeo::cmdAceptar_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
  dimensiona(2, 2);
}

void SelectorTrofeo::Form_Load() {
  // A table name cannot be a bound parameter, so it is put into the text from the constant
  // definition.
  lista_->consulta(QStringLiteral("SELECT * FROM %1 ORDER BY DESCRIPCION").arg(QLatin1String(def_.tabla)));
}

void SelectorTrofeo::cmdAceptar_Click() {
  if (!lista_->hayFila()) {
    core::MuestraInformacion(QString::fromUtf8(def_.mensajeVacio));
    close();
    return;
  }
  // "Editar", for example, delivers to frmLidiasGrandes3. With another value receptor stays empty
  // and the window closes without delivering anything.
  QString receptor;
  if (modo == QLatin1String("Alta")) receptor = QStringLiteral("frmLidiasGrandes2");
  else if (modo == QLatin1String("Editar")) receptor = QStringLiteral("frmLidiasGrandes3");
  else if (modo == QLatin1String("Lidia")) receptor = QStringLiteral("frmAnadirToroLidia");
  if (!receptor.isEmpty()) {
    QWidget* v = lookup::entrega::ventana(receptor);
    lookup::entrega::propiedad(v, def_.propiedad, QString::number(lista_->clave()));
    lookup::entrega::texto(v, def_.caja, lista_->texto(QStringLiteral("DESCRIPCION")));
  }
  close();
}

}  // namespace bullfights
