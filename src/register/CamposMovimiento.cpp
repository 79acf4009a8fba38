#include "register/CamposMovimiento.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include "core/Globales.h"
#include "herds/Controles.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "register/EntradasRegistro.h"
#include "register/ReglasRegistro.h"

namespace registro {

namespace {
class AlPulsar : public QObject {
 public:
  AlPulsar(QLineEdit* caja, QLabel* etiqueta) : QObject(caja), caja_(caja), etiqueta_(etiqueta) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonPress) etiqueta_->setText(NombreExplotacionPorNumero(caja_->text()));
    return false;
  }

 private:
  QLineEdit* caja_;
  QLabel* etiqueta_;
};
}  // namespace

QString RotuloOrigenDestino(const QString& causa, bool tecleada) {
  QString c = causa;
  const QString s = DameSentidoCausa(c).toUpper();
  if (s == QLatin1String("ALTA"))
    return tecleada ? QStringLiteral("Explotación ORIGEN:") : QStringLiteral("Explot. ORIGEN:");
  if (s == QLatin1String("BAJA"))
    return tecleada ? QStringLiteral("Explotación DESTINO:") : QStringLiteral("Explot. DESTINO:");
  return tecleada ? QStringLiteral("Explot. ORIGEN / DESTINO:") : QStringLiteral("ORIGEN / DESTINO:");
}

void EnlazaNombreExplotacion(QLineEdit* caja, QLabel* etiqueta, bool alPulsar) {
  QObject::connect(caja, &QLineEdit::textChanged, etiqueta,
                   [etiqueta](const QString& t) { etiqueta->setText(NombreExplotacionPorNumero(t)); });
  if (alPulsar) caja->installEventFilter(new AlPulsar(caja, etiqueta));
}

QTableView* RejillaRazas(QWidget* padre, db::ModeloTabla** modelo) {
  auto* m = new db::ModeloTabla(
      {{QStringLiteral("Raza"), QStringLiteral("Descripcion")}, {QStringLiteral("Abreviatura"), QStringLiteral("Abrevia")}},
      padre);
  m->carga(core::bd().snapshot(QStringLiteral("select * from t_razas")));
  *modelo = m;
  return herds::ctl::rejilla("gridRazas", m);
}

void RefrescaLibro(qint64 idRegistro) {
  if (QWidget* libro = forms::busca(QStringLiteral("frmRegistroV2")))
    QMetaObject::invokeMethod(libro, "RefrescaRegistro", Q_ARG(qint64, idRegistro));
}

}  // namespace registro
