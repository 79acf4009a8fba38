/*
 * Common ground of the document windows: dialogs that load once, on first show, and pass their
 * data down a chain. VentanaGL::showEvent calls carga, which prepares Enter handling and
 * appearance and then runs Form_Load, where a window fills itself. abreSiguiente copies the
 * DatosDocumento part into the next window before showing it. MenuDocumentos opens windows from a
 * table of buttons, and the RegistraCadena functions tie the names in a Perfil to factories.
 * ModeloMarcas serves lists with tick boxes, keeping changes apart from the loaded rows.
 */
#include "herdbook/VentanasGL.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "herdbook/ControlesGL.h"
#include "movements/VentanaMovimiento.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "ui/Apariencia.h"
#include "ui/CajaFecha.h"
#include "ui/Constructores.h"
#include "ui/TeclasPrevias.h"

namespace herdbook {

namespace controles {

QLabel* etiqueta(QWidget* padre, const QString& t) { return new QLabel(t, padre); }

// Any answer other than Si counts as a refusal.
bool preguntaInformacion(const QString& texto) {
  return dlg::dialogos().mensaje({core::kTitulo, texto, dlg::Botones::SiNo, dlg::Icono::Informacion}) ==
         dlg::Respuesta::Si;
}

QTableView* rejilla(QWidget* padre, const char* nombre, db::ModeloTabla* modelo) {
  QTableView* g = movements::Rejilla(nombre, modelo);
  g->setParent(padre);
  return g;
}

}  // namespace controles

using namespace controles;

QDateEdit* SelectorFecha(QWidget* padre, const char* nombre) {
  auto* d = new ui::CajaFecha(QDate::currentDate(), padre);
  d->setObjectName(QString::fromLatin1(nombre));
  d->setCalendarPopup(true);
  d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  return d;
}

// Installs the window's top-level layout, so it can be used once per window and only if no layout
// was set before. The stretches keep the fields at the top and the buttons at the bottom right, in
// list order.
void Formulario(QDialog* ventana, QLayout* campos, const QList<QPushButton*>& botones) {
  auto* raiz = new QVBoxLayout(ventana);
  raiz->addLayout(campos);
  raiz->addStretch();
  auto* b = new QHBoxLayout;
  b->addStretch();
  for (QPushButton* boton : botones) b->addWidget(boton);
  raiz->addLayout(b);
}

// ModeloMarcas ---------------------------------------------------------------

ModeloMarcas::ModeloMarcas(QVector<db::ColumnaGrid> columnas, QStringList marcas, QObject* padre)
    : db::ModeloTabla(columnas, padre) {
  // Turns the field names into column numbers, in column order; a name that matches no column is
  // dropped.
  for (int i = 0; i < columnas.size(); ++i)
    if (marcas.contains(columnas[i].campo)) marcas_ << i;
}

// The changes are keyed by row number and would land on other records if they outlived the list.
void ModeloMarcas::carga(db::Snapshot datos) {
  cambiadas_.clear();
  ModeloTabla::carga(std::move(datos));
}

// The first tick column speaks for the row, which works because ponMarca gives all of them the
// same state.
bool ModeloMarcas::marcada(int fila) const {
  if (marcas_.isEmpty()) return false;
  return data(index(fila, marcas_.first()), Qt::CheckStateRole).toInt() == Qt::Checked;
}

// Changes the shown state only, for every tick column of the row at once. A row out of range, or a
// model without tick columns, is ignored.
void ModeloMarcas::ponMarca(int fila, bool marcada) {
  if (fila < 0 || fila >= rowCount() || marcas_.isEmpty()) return;
  cambiadas_[fila] = marcada;
  for (int c : marcas_) emit dataChanged(index(fila, c), index(fila, c));
}

// For a tick column the user's change comes first, then the loaded value: empty or "0" is
// unticked, anything else, such as "1" or "-1", is ticked. The display text is blanked so the raw
// value does not appear beside the box.
QVariant ModeloMarcas::data(const QModelIndex& i, int rol) const {
  if (i.isValid() && marcas_.contains(i.column())) {
    if (rol == Qt::CheckStateRole) {
      const auto cambiada = cambiadas_.constFind(i.row());
      if (cambiada != cambiadas_.constEnd()) return *cambiada ? Qt::Checked : Qt::Unchecked;
      const QVariant v = ModeloTabla::data(i, Qt::DisplayRole);
      return v.toString().isEmpty() || v.toString() == QLatin1String("0") ? Qt::Unchecked : Qt::Checked;
    }
    if (rol == Qt::DisplayRole) return QString();
  }
  return ModeloTabla::data(i, rol);
}

// VentanaGL ---------------------------------------------------------------------

VentanaGL::VentanaGL(const char* nombre, const Perfil* p, QWidget* padre) : QDialog(padre), perfil_(p) {
  setObjectName(QString::fromLatin1(nombre));
  setAttribute(Qt::WA_DeleteOnClose);
}

void VentanaGL::carga() {
  if (cargada_) return;
  cargada_ = true;
  if (enterComoTab_) {
    // Only the widgets that exist by now get the filter; any created later in Form_Load would miss
    // it.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    // a list keeps its Enter (it marks a row)
    for (QTableView* t : findChildren<QTableView*>()) ui::GuardaEnter(t);
    ui::EnterComoTab(this);
  }
  // The look and the sizes first, on the empty window: a long list loaded
  // before would be measured again, column by column.
  ui::SecuenciaCarga(this);
  Form_Load();
  // Set last, so a title given in Form_Load is replaced by the application's.
  setWindowTitle(g::tituloAplicacion);
}

void VentanaGL::showEvent(QShowEvent* e) {
  carga();
  QDialog::showEvent(e);
}

// Returns the result of the modal window, or -1 after telling the user that no window is
// registered under that name.
int VentanaGL::abreSiguiente(const char* nombre, const QString& opcion) {
  QWidget* w = forms::crea(QString::fromLatin1(nombre));
  if (!w) {
    forms::noDisponible(opcion);
    return -1;
  }
  // The cast narrows the assignment to the shared document data, leaving the rest of the new
  // window alone. A window without that data opens as it is. The copy goes one way: changes made
  // there do not come back here.
  if (auto* v = dynamic_cast<DatosDocumento*>(w)) *v = static_cast<const DatosDocumento&>(*this);
  return forms::muestraModal(w);
}

// MenuDocumentos ------------------------------------------------------------------

MenuDocumentos::MenuDocumentos(const char* nombre, const QVector<BotonMenu>& botones, QWidget* padre)
    : VentanaGL(nombre, nullptr, padre) {
  auto* raiz = new QGridLayout;
  raiz->setHorizontalSpacing(18);
  raiz->setVerticalSpacing(12);
  int fila = 0;
  for (const BotonMenu& b : botones) {
    auto* boton = ui::Boton(b.control, b.texto, this);
    boton->setMinimumSize(130, 34);
    raiz->addWidget(boton, fila, 0);
    if (!b.etiqueta.isEmpty()) raiz->addWidget(etiqueta(this, b.etiqueta), fila, 1);
    ++fila;
    // The click comes after the caller's list is gone, so the handler keeps its own entry. The
    // names inside are still bare pointers and must outlive the menu, as literals do.
    const BotonMenu copia = b;
    connect(boton, &QPushButton::clicked, this, [this, copia] {
      if (!copia.abre) {
        close();
        return;
      }
      QWidget* w = forms::crea(QString::fromLatin1(copia.abre));
      if (!w) return forms::noDisponible(copia.opcion);
      // Set before showing, so the window can read its mode while it loads.
      if (!copia.modo.isEmpty()) w->setProperty("modo", copia.modo);
      forms::muestraModal(w);
      // Reached only after the modal window has returned; an unregistered window leaves above, and
      // the menu stays open.
      if (copia.cierra) close();
    });
  }
  // The block of buttons stands in the middle of the window.
  auto* fuera = new QVBoxLayout(this);
  auto* medio = new QHBoxLayout;
  medio->addStretch();
  medio->addLayout(raiz);
  medio->addStretch();
  fuera->addStretch();
  fuera->addLayout(medio);
  fuera->addStretch();
}

void ArmaBotonOcultar(const Perfil& p, QPushButton* boton, bool armado) {
  // Shown only while the box is ticked, or kept in place, greyed.
  if (p.aceptarOculto)
    boton->setVisible(armado);
  else
    boton->setEnabled(armado);
}

// Registration -------------------------------------------------------------------------------

void RegistraCadenaGL1(const Perfil& p) {
  forms::registra(QString::fromLatin1(p.seleccion), [&p] { return new EleccionLote(p); });
  forms::registra(QString::fromLatin1(p.cabecera), [&p] { return new DatosCabecera(p); });
  forms::registra(QString::fromLatin1(p.visor), [&p] { return new VisorDocumento(p); });
  // Each continuation page gets its own viewer under its own name, over the same row. The page
  // pointer is captured by value because the loop variable changes, while the row is captured by
  // reference and must outlive the registration.
  for (const char* pagina : p.continuacion)
    forms::registra(QString::fromLatin1(pagina), [&p, pagina] { return new VisorDocumento(p, pagina); });
}

// Takes the row as a parameter so that other documents with the same three steps can use it, as
// SOL3 does.
void RegistraCadenaGL5(const Perfil& gl5) {
  forms::registra(QString::fromLatin1(gl5.seleccion), [&gl5] { return new SeleccionAnimales(gl5); });
  forms::registra(QString::fromLatin1(gl5.cabecera), [&gl5] { return new DatosCabecera(gl5); });
  forms::registra(QString::fromLatin1(gl5.visor), [&gl5] { return new VisorDocumento(gl5); });
}

}  // namespace herdbook
