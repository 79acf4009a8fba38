#include "grading/VentanaCalificacionesAnimal.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "animals/FichaActual.h"
#include "grading/ResultadosAnimal.h"
#include "lookup/Lista.h"

namespace grading {

using lookup::ColumnaLista;

VentanaCalificacionesAnimal::VentanaCalificacionesAnimal(const char* nombre, Modalidad m, QWidget* padre)
    : Ventana(nombre, padre), modalidad_(m) {
  const auto& t = Tablas(m);
  const bool ti = m == Modalidad::Tienta;
  const auto casilla = ColumnaLista::Tipo::Casilla;
  categorias_ = new lookup::Lista("gridCategorias", {{"APARTADO", "DESCRIPCION"}, {"VALOR", "datos", casilla}},
                                  t.claveCategoria, this);
  subcategorias_ = new lookup::Lista("gridSubcategorias",
                                     {{"SUBAPARTADO", "DESCRIPCION"}, {"VALOR", "datos", casilla}},
                                     t.claveSubcategoria, this);
  calificaciones_ = new lookup::Lista("GridCalificaciones",
                                      {{"CALIFICACIONES", "descrip"},
                                       {"VALOR", "datos", casilla},
                                       {"ORD", "ORDEN"},
                                       {"VC", "valorcalificacion"},
                                       {"PG", "porcgrupo"}},
                                      t.claveTipo, this);
  categorias_->setObjectName(ti ? "dynT_Categorias_Tienta" : "dynT_Categorias_Lidia");
  subcategorias_->setObjectName(ti ? "dynT_Subcategorias_Tienta" : "dynt_Subcategorias_Lidia");
  calificaciones_->setObjectName(ti ? "dynT_Calificaciones_Tienta" : "dynT_Calificaciones_Lidia");

  auto* Label1 = etiqueta(ti ? QStringLiteral("Calificaciones Tienta") : QStringLiteral("Calificaciones Lidia"),
                          "Label1");
  QFont f = Label1->font();
  f.setPointSize(f.pointSize() + 6);
  f.setBold(true);
  Label1->setFont(f);
  txtNombre_ = caja("txtNombre");
  txtCodGenealogico_ = caja("txtCodGenealogico");
  txtCalificacionEjemplar_ = caja("txtCalificacionEjemplar");
  for (QLineEdit* c : {txtNombre_, txtCodGenealogico_, txtCalificacionEjemplar_}) c->setReadOnly(true);
  lblApartados_ = etiqueta(QStringLiteral("Trabajando con Apartados"), "lblApartados");
  lblSubapartados_ = etiqueta(QStringLiteral("Trabajando con SubApartados"), "lblSubapartados");
  for (QLabel* l : {lblApartados_, lblSubapartados_}) {
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignCenter);
    l->setMargin(6);
  }
  auto* cmdExit = boton("cmdExit", QStringLiteral("Salir"));
  connect(cmdExit, &QPushButton::clicked, this, &VentanaCalificacionesAnimal::cmdExit_Click);

  auto* cabecera = new QGridLayout;
  cabecera->addWidget(logo(), 0, 0, 2, 1);
  cabecera->addWidget(Label1, 0, 1, 1, 4);
  cabecera->addWidget(etiqueta(QStringLiteral("Nombre"), "Label2"), 1, 1);
  cabecera->addWidget(txtNombre_, 1, 2);
  cabecera->addWidget(etiqueta(QStringLiteral("Código Genealógico"), "Label3"), 1, 3);
  cabecera->addWidget(txtCodGenealogico_, 1, 4);
  cabecera->addWidget(cmdExit, 0, 5, Qt::AlignTop | Qt::AlignRight);
  cabecera->setColumnStretch(2, 2);
  cabecera->setColumnStretch(4, 1);

  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(categorias_->grid(), 1);
  izquierda->addWidget(subcategorias_->grid(), 1);
  auto* derecha = new QVBoxLayout;
  auto* modos = new QHBoxLayout;
  modos->addWidget(lblApartados_);
  modos->addWidget(lblSubapartados_);
  derecha->addLayout(modos);
  derecha->addWidget(calificaciones_->grid(), 1);
  auto* total = new QHBoxLayout;
  total->addStretch();
  total->addWidget(etiqueta(QStringLiteral("Total Apartado"), "Label4"));
  total->addWidget(txtCalificacionEjemplar_);
  derecha->addLayout(total);
  auto* cuerpo = new QHBoxLayout;
  cuerpo->addLayout(izquierda, 2);
  cuerpo->addLayout(derecha, 3);
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(cabecera);
  raiz->addLayout(cuerpo, 1);

  for (auto* l : {categorias_, subcategorias_, calificaciones_}) l->grid()->viewport()->installEventFilter(this);
  calificaciones_->grid()->installEventFilter(this);
  connect(categorias_, &lookup::Lista::filaCambiada, this, &VentanaCalificacionesAnimal::categoriaCambiada);
  connect(subcategorias_, &lookup::Lista::filaCambiada, this, [this] {
    if (!cargando_ && modo_ == QLatin1String("Subcategorias")) CargaCalificaciones();
  });
  connect(calificaciones_, &lookup::Lista::dobleClic, this, &VentanaCalificacionesAnimal::CambiaCalificacion);
  dimensiona(1, 1);
}

qint32 VentanaCalificacionesAnimal::ficha() const { return property("ficha").toInt(); }
qint64 VentanaCalificacionesAnimal::categoria() const { return categorias_->clave(); }
qint64 VentanaCalificacionesAnimal::subcategoria() const { return subcategorias_->clave(); }

void VentanaCalificacionesAnimal::Form_Load() {
  modo_ = QStringLiteral("Categorias");
  txtNombre_->setText(property("Nombre").toString());
  txtCodGenealogico_->setText(property("CodGenealogico").toString());
  lookup::Intenta([&] {
    cargando_ = true;
    CargaCategorias();
    CargaSubcategorias();
    CargaCalificaciones();
    CalculaTotalApartado();
    cargando_ = false;
  });
  cargando_ = false;
  muestraModo();
}

void VentanaCalificacionesAnimal::CargaCategorias() {
  MarcaCategorias(modalidad_, ficha());
  const qint64 actual = categorias_->clave();
  const bool antes = cargando_;
  cargando_ = true;
  categorias_->consulta(ConsultaCategorias(modalidad_));
  if (actual >= 0) categorias_->posicionaClave(actual);
  cargando_ = antes;
}

void VentanaCalificacionesAnimal::CargaSubcategorias() {
  MarcaSubcategorias(modalidad_, ficha(), categoria());
  const qint64 actual = subcategorias_->clave();
  const bool antes = cargando_;
  cargando_ = true;
  subcategorias_->consulta(ConsultaSubcategorias(modalidad_, true), {categoria()});
  if (actual >= 0) subcategorias_->posicionaClave(actual);
  cargando_ = antes;
}

void VentanaCalificacionesAnimal::CargaCalificaciones() {
  const bool sub = modo_ == QLatin1String("Subcategorias");
  // No level to work on: a category without sub-categories in sub-category mode.
  const bool sinNivel = !categorias_->hayFila() || (sub && !subcategorias_->hayFila());
  const qint64 cat = sinNivel ? -1 : categoria();
  MarcaTipos(modalidad_, ficha(), cat, sub ? subcategoria() : 0);
  calificaciones_->consulta(ConsultaTiposAnimal(modalidad_), {cat});
}

void VentanaCalificacionesAnimal::CalculaTotalApartado() {
  if (!categorias_->hayFila()) return;
  txtCalificacionEjemplar_->setText(TextoTotal(TotalApartado(modalidad_, ficha(), categoria())));
}

void VentanaCalificacionesAnimal::categoriaCambiada() {
  if (cargando_) return;
  lookup::Intenta([&] {
    cargando_ = true;
    MarcaSubcategorias(modalidad_, ficha(), categoria());
    subcategorias_->consulta(ConsultaSubcategorias(modalidad_, true), {categoria()});
    CargaCalificaciones();
    CalculaTotalApartado();
    cargando_ = false;
  });
  cargando_ = false;
}

void VentanaCalificacionesAnimal::ClickCategorias() {
  modo_ = QStringLiteral("Categorias");
  lookup::Intenta([&] { CargaCalificaciones(); });
  muestraModo();
}

void VentanaCalificacionesAnimal::ClickSubcategorias() {
  if (subcategorias_->cuenta() == 0) return;
  modo_ = QStringLiteral("Subcategorias");
  lookup::Intenta([&] { CargaCalificaciones(); });
  muestraModo();
}

void VentanaCalificacionesAnimal::muestraModo() {
  const bool sub = modo_ == QLatin1String("Subcategorias");
  lblApartados_->setVisible(!sub);
  lblSubapartados_->setVisible(sub);
}

void VentanaCalificacionesAnimal::CambiaCalificacion() {
  if (!calificaciones_->hayFila()) return;
  const bool sub = modo_ == QLatin1String("Subcategorias");
  if (!categorias_->hayFila() || (sub && !subcategorias_->hayFila())) return;
  const qint64 tipo = calificaciones_->clave();
  const bool marcado = calificaciones_->valor(QStringLiteral("Datos")).toInt() != 0;
  lookup::Intenta([&] {
    grading::CambiaCalificacion(modalidad_, ficha(), categoria(), sub ? subcategoria() : 0, tipo, !marcado);
    cargando_ = true;
    if (sub)
      CargaSubcategorias();
    else
      CargaCategorias();
    CargaCalificaciones();
    CalculaTotalApartado();
    cargando_ = false;
  });
  cargando_ = false;
  // The next type becomes current; past the last one none is.
  const int f = calificaciones_->posicionaClave(tipo) ? calificaciones_->fila() + 1 : -1;
  if (f >= 0 && f < calificaciones_->cuenta())
    calificaciones_->irA(f);
  else
    calificaciones_->grid()->setCurrentIndex(QModelIndex());
}

bool VentanaCalificacionesAnimal::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress) {
    if (o == categorias_->grid()->viewport()) QMetaObject::invokeMethod(this, [this] { ClickCategorias(); }, Qt::QueuedConnection);
    if (o == subcategorias_->grid()->viewport())
      QMetaObject::invokeMethod(this, [this] { ClickSubcategorias(); }, Qt::QueuedConnection);
  }
  if (o == calificaciones_->grid() && e->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space) {
    CambiaCalificacion();
    return true;
  }
  return Ventana::eventFilter(o, e);
}

void VentanaCalificacionesAnimal::cmdExit_Click() { close(); }

void VentanaCalificacionesAnimal::closeEvent(QCloseEvent* e) {
  if (modalidad_ == Modalidad::Tienta) animals::TiCalificaciones = true;
  Ventana::closeEvent(e);
}

}  // namespace grading

frmCalificacionesTientaAnimal::frmCalificacionesTientaAnimal(QWidget* padre)
    : VentanaCalificacionesAnimal("frmCalificacionesTientaAnimal", grading::Modalidad::Tienta, padre) {}
frmCalificacionesLidiaAnimal::frmCalificacionesLidiaAnimal(QWidget* padre)
    : VentanaCalificacionesAnimal("frmCalificacionesLidiaAnimal", grading::Modalidad::Lidia, padre) {}
