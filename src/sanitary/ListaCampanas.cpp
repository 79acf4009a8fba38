/*
 * Lists the sanitation campaigns and opens the windows that work on the selected one; a second
 * window lists animals of one sex for a campaign. The key of the current row comes from campana(),
 * and abreConCampana passes it on as a property of the window it opens. Form_Activate reads the
 * list again when the user returns, and recordada_ brings back the row that was being edited. The
 * queries and the deletion run inside Intenta.
 */
#include "sanitary/ListaCampanas.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "sanitary/Tratamientos.h"
#include "ui/CajaFecha.h"
#include "ui/Constructores.h"

namespace sanitary {

frmNuevaCampSanea::frmNuevaCampSanea(QWidget* padre) : VentanaSanitaria("frmNuevaCampSanea", padre) {
  // Each pair is a heading and the query field shown under it. Id_CampanaSaneamiento names the key
  // field, whose value campana() takes from clave().
  lista_ = new lookup::Lista("gridTiposComplejosVitaminicos",
                             {{"Campaña", "TIPO"},
                              {"F. Prueba", "FechaP"},
                              {"F. Comprobación", "FechaComp"},
                              {"Nº Ejemplares", "CuentadeId_Ficha"},
                              {"Nº Positivos", "Positivos"},
                              {"%", "Porcentaje"}},
                             QStringLiteral("Id_CampanaSaneamiento"), this);
  lista_->setObjectName(QStringLiteral("dtaTuberculosis"));
  auto* titulo = rotulo(QStringLiteral("Campañas de Saneamiento"));
  auto* salir = boton("cmdExit", QStringLiteral("Salir"));
  connect(salir, &QPushButton::clicked, this, &QWidget::close);
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(titulo, 1);
  arriba->addWidget(salir);

  // One entry per button, so a new command needs only a line here and a slot without arguments.
  const struct {
    const char* nombre;
    const char* texto;
    void (frmNuevaCampSanea::*accion)();
  } comandos[] = {{"cmdDesMultiple", "Múltiple", &frmNuevaCampSanea::cmdDesMultiple_Click},
                  {"cmdEditar", "Editar", &frmNuevaCampSanea::cmdEditar_Click},
                  {"cmdEjemplares", "Ejemplares", &frmNuevaCampSanea::cmdEjemplares_Click},
                  {"cmdComentarios", "Comentarios", &frmNuevaCampSanea::cmdComentarios_Click},
                  {"cmdProducto", "Producto", &frmNuevaCampSanea::cmdProducto_Click},
                  {"cmdLocalizar", "Localizar", &frmNuevaCampSanea::cmdLocalizar_Click},
                  {"cmdAnular", "Anular", &frmNuevaCampSanea::cmdAnular_Click},
                  {"cmdImprimeCampana", "Imprime Campaña", &frmNuevaCampSanea::cmdImprimeCampana_Click}};
  auto* botones = new QGridLayout;
  int i = 0;
  for (const auto& c : comandos) {
    // The labels hold accented letters and are read as UTF-8.
    auto* b = boton(c.nombre, QString::fromUtf8(c.texto));
    connect(b, &QPushButton::clicked, this, c.accion);
    // Four buttons to a row: number 5, cmdLocalizar, lands in row 1, column 1.
    botones->addWidget(b, i / 4, i % 4);
    ++i;
  }
  // Column 4 holds no button and takes the spare width, which keeps the others together on the
  // left.
  botones->setColumnStretch(4, 1);
  auto* v = new QVBoxLayout(this);
  v->addLayout(arriba);
  v->addWidget(lista_->grid(), 1);
  v->addLayout(botones);
}

void frmNuevaCampSanea::CargaCampanas() {
  const Consulta c = ConsultaCampanas();
  Intenta([&] { lista_->consulta(c.sql, c.params); });
}

// When saltaRecarga() is true the list keeps its current row, and recordada_ waits for a later
// activation.
void frmNuevaCampSanea::Form_Activate() {
  if (saltaRecarga()) return;
  CargaCampanas();
  // The key is sought after the reload, among the new rows. 0 means there is nothing to return to,
  // and clearing the field makes the jump happen once.
  if (recordada_ != 0) {
    lista_->posicionaClave(recordada_);
    recordada_ = 0;
  }
}

qint32 frmNuevaCampSanea::campana() {
  if (!lista_->hayFila()) {
    Informa(QStringLiteral("No hay ninguna campaña definida"));
    return -1;
  }
  return static_cast<qint32>(lista_->clave());
}

void frmNuevaCampSanea::abreConCampana(const char* ventana, const char* propiedad, const QString& opcion,
                                       bool recuerda) {
  const qint32 id = campana();
  if (id < 0) return;
  // Noted before the window opens, so it is there whenever Form_Activate next runs. Only
  // cmdEditar_Click asks for this.
  if (recuerda) recordada_ = id;
  // The name must be spelled as the target window declares it: for an undeclared name setProperty
  // only adds a dynamic property, without an error message.
  abre(QString::fromLatin1(ventana), opcion, [&](QWidget* w) { w->setProperty(propiedad, id); });
}

void frmNuevaCampSanea::cmdDesMultiple_Click() {
  abre(QStringLiteral("frmSelecGuarismo"), QStringLiteral("Múltiple"),
       [](QWidget* w) { w->setProperty("origen", QStringLiteral("Nueva Campaña")); });
}

void frmNuevaCampSanea::cmdEditar_Click() {
  abreConCampana("frmTuberculosisAcc", "IdCamapana", QStringLiteral("Editar"), true);
}

void frmNuevaCampSanea::cmdEjemplares_Click() {
  abreConCampana("frmListaEjemTuberculosis", "IdCampana", QStringLiteral("Ejemplares"));
}

void frmNuevaCampSanea::cmdComentarios_Click() {
  abreConCampana("frmTuberculosisComentario", "Id_Campana", QStringLiteral("Comentarios"));
}

void frmNuevaCampSanea::cmdProducto_Click() {
  abreConCampana("frmTuberculosisProducto", "Id_Campana", QStringLiteral("Producto"));
}

void frmNuevaCampSanea::cmdLocalizar_Click() {
  abre(QStringLiteral("frmTuberculosisLocaliza"), QStringLiteral("Localizar"));
}

void frmNuevaCampSanea::cmdAnular_Click() {
  // The key is taken before the question, so the deletion concerns the campaign that was selected
  // when the button was pressed. The list is reloaded whatever Intenta returns.
  const qint32 id = campana();
  if (id < 0) return;
  if (!PreguntaInfo(QStringLiteral("¿Desea realmente eliminar la campaña de saneamiento seleccionada?"))) return;
  Intenta([&] { EliminaCampana(id); });
  CargaCampanas();
}

void frmNuevaCampSanea::cmdImprimeCampana_Click() {
  Informa(QStringLiteral("Esta opción no está disponible por el momento"));
}

frmNuevoEjemplarCamapanaS::frmNuevoEjemplarCamapanaS(QWidget* padre)
    : VentanaSanitaria("frmNuevoEjemplarCamapanaS", padre) {
  lista_ = new lookup::Lista("tdbejemplares", {{"Gmo.", "Guarismo"}, {"Numero", "Numero"}, {"Nombre", "Nombre"}},
                             QStringLiteral("A_Fichas"), this);
  lista_->setObjectName(QStringLiteral("dtaEjemplares"));
  opMachos_ = new QRadioButton(QStringLiteral("Machos"), this);
  opMachos_->setObjectName(QStringLiteral("opMachos"));
  opMachos_->setChecked(true);
  opHembras_ = new QRadioButton(QStringLiteral("Hembras"), this);
  opHembras_->setObjectName(QStringLiteral("opHembras"));
  // clicked, unlike toggled, is not emitted by setChecked, so ticking a button in code runs no
  // query; the first one comes from Form_Load.
  for (QRadioButton* o : {opMachos_, opHembras_})
    connect(o, &QRadioButton::clicked, this, &frmNuevoEjemplarCamapanaS::CargaEjemplaresCampana);

  auto* buscar = new QGroupBox(QStringLiteral("Buscar Ejemplar"), this);
  auto* txtBusNumero = ui::Caja("txtBusNumero", 4, buscar);
  auto* fecha = new ui::CajaFecha(buscar);
  fecha->setObjectName(QStringLiteral("dtFechaNacimiento"));
  fecha->setCalendarPopup(true);
  fecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  auto* fb = new QGridLayout(buscar);
  fb->addWidget(new QLabel(QStringLiteral("Numero"), buscar), 0, 0);
  fb->addWidget(txtBusNumero, 0, 1);
  fb->addWidget(new QLabel(QStringLiteral("Fecha de Nacimiento"), buscar), 1, 0);
  fb->addWidget(fecha, 1, 1);

  auto* anadir = boton("cmdAnadir", QStringLiteral("&Añadir Ejemplar"));
  auto* salir = boton("btnSalir", QStringLiteral("Salir"));
  connect(salir, &QPushButton::clicked, this, &QWidget::close);

  auto* lado = new QVBoxLayout;
  lado->addWidget(opMachos_);
  lado->addWidget(opHembras_);
  lado->addWidget(buscar);
  lado->addWidget(anadir);
  lado->addStretch();
  lado->addWidget(salir);
  auto* h = new QHBoxLayout(this);
  h->addWidget(lista_->grid(), 1);
  h->addLayout(lado);
}

void frmNuevoEjemplarCamapanaS::Form_Load() { CargaEjemplaresCampana(); }

void frmNuevoEjemplarCamapanaS::CargaEjemplaresCampana() {
  // The two buttons share a parent and exclude each other, so anything but Hembras means M.
  const Consulta c = ConsultaEjemplaresCampana(opHembras_->isChecked() ? QStringLiteral("H") : QStringLiteral("M"));
  Intenta([&] { lista_->consulta(c.sql, c.params); });
}

}  // namespace sanitary
