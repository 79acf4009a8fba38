/*
 * Supplies widgets and texts for forms that record animal movements. It words the label of the
 * other farm by the sense of the cause, keeps a farm's name shown beside the box where its number
 * is typed, and builds the breed grid and the closing rows of fields. It also asks the register
 * book window, when open, to refresh one entry. No state is kept here: what is built is handed
 * back to the caller.
 */
#include "register/CamposMovimiento.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "core/Globales.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "register/EntradasRegistro.h"
#include "register/ReglasRegistro.h"
#include "ui/ControlesComunes.h"

namespace registro {

namespace {
// Looks the name up again on a click, since textChanged is silent while the number stays the same.
// The box owns the filter; the label is held by plain pointer and must live as long as the box.
class AlPulsar : public QObject {
 public:
  AlPulsar(QLineEdit* caja, QLabel* etiqueta) : QObject(caja), caja_(caja), etiqueta_(etiqueta) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonPress) etiqueta_->setText(NombreExplotacionPorNumero(caja_->text()));
    // False lets the box handle the click as usual.
    return false;
  }

 private:
  QLineEdit* caja_;
  QLabel* etiqueta_;
};
}  // namespace

QString RotuloOrigenDestino(const QString& causa, bool tecleada) {
  // The lookup works on a copy, so the caller's text cannot change.
  QString c = causa;
  const QString s = DameSentidoCausa(c).toUpper();
  if (s == QLatin1String("ALTA"))
    return tecleada ? QStringLiteral("Explotación ORIGEN:") : QStringLiteral("Explot. ORIGEN:");
  if (s == QLatin1String("BAJA"))
    return tecleada ? QStringLiteral("Explotación DESTINO:") : QStringLiteral("Explot. DESTINO:");
  // A cause with neither sense gets both words.
  return tecleada ? QStringLiteral("Explot. ORIGEN / DESTINO:") : QStringLiteral("ORIGEN / DESTINO:");
}

void EnlazaNombreExplotacion(QLineEdit* caja, QLabel* etiqueta, bool alPulsar) {
  // The label is the connection's context, so destroying it ends the connection. Text already in
  // the box is not looked up until it changes.
  QObject::connect(caja, &QLineEdit::textChanged, etiqueta,
                   [etiqueta](const QString& t) { etiqueta->setText(NombreExplotacionPorNumero(t)); });
  if (alPulsar) caja->installEventFilter(new AlPulsar(caja, etiqueta));
}

QTableView* RejillaRazas(QWidget* padre, db::ModeloTabla** modelo) {
  auto* m = new db::ModeloTabla({{QStringLiteral("Raza"), QStringLiteral("Descripcion")},
                                 {QStringLiteral("Abreviatura"), QStringLiteral("Abrevia")}},
                                padre);
  // The breeds are read once, when the grid is built; later changes need another carga.
  m->carga(core::bd().snapshot(QStringLiteral("select * from t_razas")));
  *modelo = m;
  return ui::ctl::rejilla("gridRazas", m);
}

void RefrescaLibro(qint64 idRegistro) {
  // Does nothing when the book is not open. The method is found by name at run time, so renaming
  // it or changing its argument type there is not caught by the compiler.
  if (QWidget* libro = forms::busca(QStringLiteral("frmRegistroV2")))
    QMetaObject::invokeMethod(libro, "RefrescaRegistro", Q_ARG(qint64, idRegistro));
}

QLabel* EtiquetaNombreExplotacion(const char* nombre) {
  auto* l = new QLabel;
  l->setObjectName(QString::fromLatin1(nombre));
  l->setMinimumWidth(220);
  return l;
}

namespace {
QLabel* nota(const QString& t) {
  auto* l = new QLabel(t);
  QFont f = l->font();
  f.setItalic(true);
  f.setPointSizeF(f.pointSizeF() * 0.85);
  l->setFont(f);
  return l;
}
}  // namespace

CamposFinales AnadeCamposFinales(const std::function<void(QWidget*, QList<QWidget*>)>& fila) {
  CamposFinales c;
  c.txtMatadero = ui::ctl::caja("txtMatadero");
  c.cboRecrotalacion = new QComboBox;
  c.cboRecrotalacion->setObjectName(QStringLiteral("cboRecrotalacion"));
  c.cboRecrotalacion->addItems({QStringLiteral("1"), QStringLiteral("2")});
  // Adding items to an empty combo selects the first one, so the selection is cleared: -1 stands
  // for no choice, and the button returns to it.
  c.cboRecrotalacion->setCurrentIndex(-1);
  c.cboRecrotalacion->setMinimumWidth(70);
  auto* cmdQuitar = ui::ctl::boton("cmdQuitar", QStringLiteral("Quitar"));
  QComboBox* combo = c.cboRecrotalacion;
  // Captures the combo's pointer, not c, which is a local gone after the return.
  QObject::connect(cmdQuitar, &QPushButton::clicked, combo, [combo] { combo->setCurrentIndex(-1); });
  c.ckReproductor = new QCheckBox(QStringLiteral("Reproductor"));
  c.ckReproductor->setObjectName(QStringLiteral("ckReproductor"));
  c.ckDeclarado = new QCheckBox(QStringLiteral("Declarar"));
  c.ckDeclarado->setObjectName(QStringLiteral("ckDeclarado"));
  fila(new QLabel(QStringLiteral("Nº del Matadero")),
       {c.txtMatadero, nota(QStringLiteral("*Solo Clientes de Portugal"))});
  fila(new QLabel(QStringLiteral("Recrotalación")),
       {c.cboRecrotalacion, cmdQuitar, nota(QStringLiteral("*Solo Clientes de Andalucía"))});
  // The empty label keeps the check boxes in the column of the fields.
  fila(new QLabel, {c.ckReproductor, c.ckDeclarado});
  return c;
}

void ColoreaMarcas(const CamposFinales& c) {
  for (QCheckBox* ck : {c.ckReproductor, c.ckDeclarado})
    ck->setStyleSheet(
        QStringLiteral("QCheckBox { background-color: rgb(94, 28, 9); color: white; padding: 3px 8px; }"));
}

}  // namespace registro
