/*
 * Shows the controls that choose which animals an assignment applies to, and turns their state
 * into an asignacion::Filtro. The variant given at construction fixes which controls exist and
 * which query fills the characteristics list; carga fills the lists, the check boxes pick one main
 * criterion, and filtro reads everything back. The range checks are separate calls that belong
 * before filtro, which turns unreadable numbers into 0. VentanaAsignacion wraps the panel in a
 * dialog with room for a window's own controls, and offers saving with progress and error
 * messages.
 */
#include "tools/PanelFiltro.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/ModeloTabla.h"
#include "tools/RejillasCaracteristicas.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/ControlesComunes.h"
#include "ui/Progreso.h"

namespace ctl = ui::ctl;

namespace tools {

namespace {

// Adding the buttons to the layout of the box makes them its children, and radio buttons exclude
// each other among the children of one parent; so each group keeps its own choice. The last option
// starts checked, which means the list must not be empty and its order matters.
QGroupBox* grupo(const char* nombre, const QList<QRadioButton*>& opciones) {
  auto* g = new QGroupBox;
  g->setObjectName(QLatin1String(nombre));
  auto* l = new QVBoxLayout(g);
  for (auto* o : opciones) l->addWidget(o);
  opciones.last()->setChecked(true);
  return g;
}

QHBoxLayout* rango(const QString& del, QLineEdit* ini, QLineEdit* fin) {
  auto* l = new QHBoxLayout;
  l->addWidget(new QLabel(del));
  l->addWidget(ini);
  l->addWidget(new QLabel(QStringLiteral("Al")));
  l->addWidget(fin);
  l->addStretch();
  return l;
}

}  // namespace

// The parameter is moved into variante_, so the body must read variante_ and not `variante`.
// Controls are created first and laid out afterwards, because the variant changes the layout.
PanelFiltro::PanelFiltro(Variante variante, QWidget* padre) : QWidget(padre), variante_(std::move(variante)) {
  using Lista = Variante::Lista;
  caracteristicas_ = new db::ModeloTabla({{QStringLiteral("Apartado"), QStringLiteral("Apartado")},
                                          {QStringLiteral("Subapartado"), QStringLiteral("Subapartado")},
                                          {QStringLiteral("Caracteristica "), QStringLiteral("Descripcion")},
                                          {QStringLiteral("Caracteristica Hembra"), QStringLiteral("DescripcionH")}},
                                         this);
  destinos_ = new db::ModeloTabla(
      {{QStringLiteral("Cod."), QStringLiteral("CodDestino")}, {QStringLiteral("Destino"), QStringLiteral("Descripcion")}},
      this);
  gridCaracteristicas_ = ctl::rejilla("TDBGrid1", caracteristicas_);
  gridDestinos_ = ctl::rejilla("gridDestinos", destinos_);
  ckCaracteristica_ = ui::Casilla("ckCaracteristica", QStringLiteral("Por Caracteristica"));
  ckDestino_ = ui::Casilla("ckDestino", QStringLiteral("Por Destino"));
  ckGuarismo_ = ui::Casilla("ckGuarismo", QStringLiteral("Por Guarismo"));
  ckNumeros_ = ui::Casilla("ckNumeros", QStringLiteral("Por Numeros"));
  txtGuarismoIni_ = ctl::caja("txtGuarismoIni", 4);
  txtGuarismofin_ = ctl::caja("txtGuarismofin", 4);
  txtNumeroIni_ = ctl::caja("txtNumeroIni", 3);
  txtNumeroFin_ = ctl::caja("txtNumeroFin", 3);
  for (auto* c : {txtGuarismoIni_, txtGuarismofin_, txtNumeroIni_, txtNumeroFin_}) c->setMaximumWidth(70);
  opVivos_ = ui::Opcion("opVivos", QStringLiteral("Vivos"));
  opMuertos_ = ui::Opcion("opMuertos", QStringLiteral("Muertos"));
  opTodos_ = ui::Opcion("opTodos", QStringLiteral("Todos"));
  opMachos_ = ui::Opcion("opMachos", QStringLiteral("Machos"));
  opHembras_ = ui::Opcion("opHembras", QStringLiteral("Hembras"));
  opAmbos_ = ui::Opcion("opAmbos", QStringLiteral("Todos"));

  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(0, 0, 0, 0);
  if (variante_.lista == Lista::Rejillas) {
    // The characteristic the chosen animals have, flagged in the three grids.
    gridCaracteristicas_->hide();
    gridCaracteristicas_->setParent(this);
    rejillas_ = new RejillasCaracteristicas(RejillasCaracteristicas::Juego::Filtro, false, this);
    raiz->addWidget(ckCaracteristica_);
    raiz->addWidget(new QLabel(QStringLiteral(
        "Seleccione el apartado, subapartado y/o caracteristica por los cual quiere que se filtren los animales.")));
    raiz->addWidget(rejillas_, 2);
  } else {
    if (variante_.lista == Lista::Filas) {
      auto* label2 = ui::Etiqueta("Label2", QStringLiteral("Seleccione Filtro:"));
      raiz->addWidget(label2);
    }
    raiz->addWidget(ckCaracteristica_);
    raiz->addWidget(gridCaracteristicas_, 2);
  }

  auto* abajo = new QHBoxLayout;
  auto* opciones = new QVBoxLayout;
  opciones->addWidget(grupo("Frame1", {opVivos_, opMuertos_, opTodos_}));
  opciones->addWidget(grupo("Frame2", {opMachos_, opHembras_, opAmbos_}));
  opciones->addStretch();
  abajo->addLayout(opciones);
  auto* destinos = new QVBoxLayout;
  destinos->addWidget(ckDestino_);
  destinos->addWidget(gridDestinos_, 1);
  abajo->addLayout(destinos, 2);
  auto* rangos = new QVBoxLayout;
  rangos->addWidget(ckGuarismo_);
  rangos->addLayout(rango(QStringLiteral("Del Guarismo"), txtGuarismoIni_, txtGuarismofin_));
  auto* label4 = ui::Etiqueta("Label4", QStringLiteral("*Utilice 4 digitos para el Guarismo"));
  rangos->addWidget(label4);
  rangos->addSpacing(12);
  rangos->addWidget(ckNumeros_);
  rangos->addLayout(rango(QStringLiteral("Del Número"), txtNumeroIni_, txtNumeroFin_));
  // chkNombre_ and txtNombre_ are created only for this variant, hence the null tests wherever the
  // boxes are walked through.
  if (variante_.criterioNombre) {
    chkNombre_ = ui::Casilla("chkNombre", QStringLiteral("Por Nombre"));
    txtNombre_ = ctl::caja("txtNombre", 50);
    txtNombre_->setMaximumWidth(260);
    rangos->addSpacing(12);
    rangos->addWidget(chkNombre_);
    rangos->addWidget(txtNombre_);
  }
  rangos->addStretch();
  abajo->addLayout(rangos, 1);
  raiz->addLayout(abajo, 1);

  ckGuarismo_->setVisible(variante_.criterioGuarismo);
  if (variante_.empiezaEnVivos) opVivos_->setChecked(true);
  // The signal is clicked, not toggled: it comes only from the user, so the setChecked calls in
  // exclusivo and reinicia do not set off another round. Unticking a box changes no other, so
  // having none ticked is possible.
  for (auto* c : {ckCaracteristica_, ckDestino_, ckGuarismo_, ckNumeros_, chkNombre_})
    if (c)
      connect(c, &QCheckBox::clicked, this, [this, c](bool marcado) {
        if (marcado) exclusivo(c);
      });
}

void PanelFiltro::exclusivo(QCheckBox* marcado) {
  // With the common guarismo only the name criterion and the guarismo box
  // itself untick the guarismo box.
  const bool guardaGuarismo = variante_.guarismoComun && marcado != chkNombre_ && marcado != ckGuarismo_;
  for (auto* c : {ckCaracteristica_, ckDestino_, ckGuarismo_, ckNumeros_, chkNombre_})
    if (c && c != marcado && !(guardaGuarismo && c == ckGuarismo_)) c->setChecked(false);
}

// Brings back the starting choices of the variant and reloads the lists. The boxes are cleared one
// by one because setChecked does not run exclusivo.
void PanelFiltro::reinicia() {
  for (auto* c : {ckCaracteristica_, ckDestino_, ckGuarismo_, ckNumeros_, chkNombre_})
    if (c) c->setChecked(false);
  for (auto* c : {txtGuarismoIni_, txtGuarismofin_, txtNumeroIni_, txtNumeroFin_, txtNombre_})
    if (c) c->clear();
  (variante_.empiezaEnVivos ? opVivos_ : opTodos_)->setChecked(true);
  opAmbos_->setChecked(true);
  carga();
}

void PanelFiltro::carga() {
  using Lista = Variante::Lista;
  // A_Destinos is read although no column shows it: filtro takes the key of the chosen row from
  // it.
  destinos_->carga(core::bd().snapshot(QStringLiteral("SELECT A_Destinos, CodDestino, Descripcion FROM T_DESTINOS")));
  ctl::ponFila(gridDestinos_, 0);
  // The three grids load themselves, and caracteristicas_ is left unfilled in this variant.
  if (variante_.lista == Lista::Rejillas) return rejillas_->Inicia();
  if (variante_.lista == Lista::DeLaGanaderia) {
    // Each characteristic the herd's rows hold once, a key of 0 or below
    // read as -1 (nothing at that level).
    const auto k = [](const char* c) {
      return QStringLiteral("(CASE WHEN %1 > 0 THEN %1 ELSE -1 END)").arg(QLatin1String(c));
    };
    // A row with section 3, sub-section 0 and a Null type becomes (3, -1, -1), since Null > 0 is
    // not true either. DISTINCT works on these adjusted keys, so 0 and Null do not give separate
    // lines. The LEFT JOINs keep the line even when a level has no name to show, and rows without
    // a section are left out beforehand.
    caracteristicas_->carga(core::bd().snapshot(
        QStringLiteral("SELECT k.a AS A_Apartados, a.Descripcion AS Apartado, k.s AS A_SubApartados, "
                       "s.Descripcion AS Subapartado, k.t AS A_Tipos_Caracteristicas, t.Descripcion, t.DescripcionH "
                       "FROM (SELECT DISTINCT %1 AS a, %2 AS s, %3 AS t FROM T_CARACTERISTICAS "
                       "WHERE a_GANADERIAS = ? AND A_Apartados > 0) k "
                       "LEFT JOIN T_APARTADOS a ON a.A_Apartados = k.a "
                       "LEFT JOIN T_SUBAPARTADOS s ON s.A_SubAPartados = k.s "
                       "LEFT JOIN T_TIPOS_CARACTERISTICAS t ON t.A_Tipos_Caracteristicas = k.t "
                       "ORDER BY a.Orden, a.Descripcion, s.Orden, s.Descripcion, t.Orden, t.Descripcion")
            .arg(k("A_Apartados"), k("A_SubApartados"), k("A_Tipos_Caracteristicas")),
        {g::idGanaderia}));
    ctl::ponFila(gridCaracteristicas_, 0);
    return;
  }
  // Sub-sections joined from the characteristic rows, or every sub-section
  // with the characteristic rows that use it.
  const QString origen =
      variante_.todosLosSubapartados
          ? QStringLiteral(
                "T_SUBAPARTADOS s LEFT JOIN (T_CARACTERISTICAS c LEFT JOIN T_APARTADOS a "
                "ON a.A_Apartados = c.A_Apartados) ON c.A_SubApartados = s.A_SubAPartados ")
          : QStringLiteral(
                "T_CARACTERISTICAS c LEFT JOIN T_APARTADOS a ON a.A_Apartados = c.A_Apartados "
                "LEFT JOIN T_SUBAPARTADOS s ON c.A_SubApartados = s.A_SubAPartados ");
  // These lines are not limited to a herd. Starting from T_SUBAPARTADOS also lists sub-sections
  // that no characteristic row uses, with section and type Null; starting from T_CARACTERISTICAS
  // lists only those in use. The type key must stay in the SELECT, as filtro reads it by name.
  caracteristicas_->carga(core::bd().snapshot(
      QStringLiteral("SELECT DISTINCT a.Descripcion AS Apartado, s.Descripcion AS Subapartado, c.CodCaracteristica, "
                     "t.Descripcion, t.DescripcionH, t.A_Tipos_Caracteristicas FROM ") +
      origen +
      QStringLiteral("LEFT JOIN T_TIPOS_CARACTERISTICAS t ON c.A_Tipos_Caracteristicas = t.A_Tipos_Caracteristicas "
                     "ORDER BY a.Orden, a.Descripcion, s.Orden, s.Descripcion, t.Orden, t.Descripcion")));
  ctl::ponFila(gridCaracteristicas_, 0);
}

// The order of the tests is the precedence when two boxes are ticked. With guarismoComun the
// guarismo is never the criterion: ticked together with Destino the result is Destino, and ticked
// alone it is Ninguno, as the range then travels in fields of its own.
asignacion::Criterio PanelFiltro::criterio() const {
  using asignacion::Criterio;
  if (ckCaracteristica_->isChecked()) return Criterio::Caracteristica;
  if (ckDestino_->isChecked()) return Criterio::Destino;
  if (ckGuarismo_->isChecked() && !variante_.guarismoComun) return Criterio::Guarismo;
  if (ckNumeros_->isChecked()) return Criterio::Numeros;
  if (chkNombre_ && chkNombre_->isChecked()) return Criterio::Nombre;
  return Criterio::Ninguno;
}

// Checks only the ranges whose box is ticked, and stops at the first bad field, so the user sees
// one message and the cursor lands where the correction is needed. That the start is not above the
// end is not checked.
bool PanelFiltro::compruebaRangos() {
  const auto prueba = [](QLineEdit* caja, const QString& mensaje) {
    // Tests whether a number was read, not its value, so 0 is accepted.
    if (asignacion::Numero(caja->text())) return true;
    core::MuestraInformacion(mensaje);
    caja->setFocus();
    return false;
  };
  const QString guarismo = QStringLiteral("El guarismo debe de ser un número.");
  if (ckGuarismo_->isChecked() && (!prueba(txtGuarismoIni_, guarismo) || !prueba(txtGuarismofin_, guarismo)))
    return false;
  if (ckNumeros_->isChecked() &&
      (!prueba(txtNumeroIni_, variante_.mensajeNumero) || !prueba(txtNumeroFin_, variante_.mensajeNumero)))
    return false;
  return true;
}

// Checks the guarismo fields as text and whether or not the box is ticked, so the caller decides
// when it applies. `foco` governs only the case of an empty field; a field with a wrong character
// gets the focus regardless.
bool PanelFiltro::compruebaGuarismoTexto(bool foco, bool soloDigitos) {
  if (txtGuarismoIni_->text().isEmpty() || txtGuarismofin_->text().isEmpty()) {
    core::MuestraInformacion(QStringLiteral("Debe introducir un guarismo de inicio y otro de fin."));
    if (foco) txtGuarismoIni_->setFocus();
    return false;
  }
  if (!soloDigitos) return true;
  // Neither text is empty at this point, which matters because all_of is true for an empty one.
  // Only the digits 0 to 9 pass: "12a4", "-5" and " 12" are refused, while "12" passes, as the
  // length is not checked.
  for (QLineEdit* c : {txtGuarismoIni_, txtGuarismofin_}) {
    const QString t = c->text();
    if (!std::all_of(t.begin(), t.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; })) {
      core::MuestraInformacion(QStringLiteral("El guarismo debe de ser un número."));
      c->setFocus();
      return false;
    }
  }
  return true;
}

// Needs carga to have run: before that both lists are empty and both boxes would be disabled. A
// disabled box keeps its tick.
void PanelFiltro::habilitaSegunListas() {
  ckCaracteristica_->setEnabled(hayCaracteristicas());
  ckDestino_->setEnabled(hayDestinos());
}

bool PanelFiltro::hayCaracteristicas() const { return caracteristicas_->rowCount() > 0; }
bool PanelFiltro::hayDestinos() const { return destinos_->rowCount() > 0; }

// Only the fields that belong to the criterion are filled; the others keep their defaults. State
// and sex are read for every criterion.
asignacion::Filtro PanelFiltro::filtro() const {
  using asignacion::Criterio;
  asignacion::Filtro f;
  f.criterio = criterio();
  f.estado = opVivos_->isChecked()    ? asignacion::Estado::Vivos
             : opMuertos_->isChecked() ? asignacion::Estado::Muertos
                                       : asignacion::Estado::Todos;
  f.sexo = opMachos_->isChecked()    ? asignacion::Sexo::Machos
           : opHembras_->isChecked() ? asignacion::Sexo::Hembras
                                     : asignacion::Sexo::Todos;
  // The herd's list gives three keys, as a line may stop at section or sub-section; the other
  // lists give only the type key. Without a current row, qMax falls back to the first one, and the
  // test for an empty list keeps that row valid. A line whose type is Null gives 0.
  if (f.criterio == Criterio::Caracteristica && variante_.lista == Variante::Lista::DeLaGanaderia)
    f.caracteristica = filaCaracteristica().claves;
  else if (f.criterio == Criterio::Caracteristica && hayCaracteristicas())
    f.clave = caracteristicas_
                  ->valor(qMax(0, ctl::filaActual(gridCaracteristicas_)), QStringLiteral("A_Tipos_Caracteristicas"))
                  .toLongLong();
  if (f.criterio == Criterio::Destino && hayDestinos())
    f.clave = destinos_->valor(qMax(0, ctl::filaActual(gridDestinos_)), QStringLiteral("A_Destinos")).toLongLong();
  // A text that is not a number becomes 0 here without a message, which is why compruebaRangos has
  // to come first.
  if (f.criterio == Criterio::Guarismo) {
    f.desde = asignacion::Numero(txtGuarismoIni_->text()).value_or(0);
    f.hasta = asignacion::Numero(txtGuarismofin_->text()).value_or(0);
  }
  if (f.criterio == Criterio::Numeros) {
    f.desde = asignacion::Numero(txtNumeroIni_->text()).value_or(0);
    f.hasta = asignacion::Numero(txtNumeroFin_->text()).value_or(0);
  }
  if (f.criterio == Criterio::Nombre) f.nombre = txtNombre_->text();
  // Runs last because sinFechaEn1900 depends on the criterion already set. It is true for a search
  // by name or without a criterion and false for characteristic, destination or number.
  if (variante_.guarismoComun) {
    conGuarismo(f);
    f.sinFechaEn1900 = f.criterio == Criterio::Nombre || f.criterio == Criterio::Ninguno;
  }
  return f;
}

// Adds the guarismo fields for a variant without guarismoComun; with it, filtro has already set
// them and the same values are written again. sinFechaEn1900 stays as filtro left it.
asignacion::Filtro PanelFiltro::filtroConGuarismo() const {
  asignacion::Filtro f = filtro();
  conGuarismo(f);
  return f;
}

// The range is passed as the typed texts, not as numbers like desde and hasta, so "0012" keeps its
// zeros.
void PanelFiltro::conGuarismo(asignacion::Filtro& f) const {
  f.sinCriterioTodos = true;
  f.caracteristicaDeLaGanaderia = true;
  f.guarismoDesde = txtGuarismoIni_->text();
  f.guarismoHasta = txtGuarismofin_->text();
}

// Gives the keys and names of the current line, or a default result when there is none. The
// section and sub-section keys are selected only by the query of the herd's list, so the result is
// meant for that variant. A Null key becomes -1, the same mark the query uses for a level that is
// not set.
asignacion::FilaCaracteristica PanelFiltro::filaCaracteristica() const {
  asignacion::FilaCaracteristica r;
  const int fila = ctl::filaActual(gridCaracteristicas_);
  if (fila < 0 || fila >= caracteristicas_->rowCount()) return r;
  const auto clave = [&](const char* c) {
    const QVariant v = caracteristicas_->valor(fila, QLatin1String(c));
    return v.isNull() ? qint64(-1) : v.toLongLong();
  };
  const auto texto = [&](const char* c) { return caracteristicas_->valor(fila, QLatin1String(c)).toString(); };
  r.claves = {clave("A_Apartados"), clave("A_SubApartados"), clave("A_Tipos_Caracteristicas")};
  r.apartado = texto("Apartado");
  r.subapartado = texto("Subapartado");
  r.caracteristica = texto("Descripcion");
  return r;
}

VentanaAsignacion::VentanaAsignacion(const char* nombre, const QString& titulo, PanelFiltro::Variante variante,
                                     QWidget* padre)
    : QDialog(padre) {
  setObjectName(QLatin1String(nombre));
  // Closing the dialog deletes it, so it must be created with new and not touched after it closes.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);
  panel_ = new PanelFiltro(std::move(variante), this);
  auto* cmdAceptar = ctl::boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* cmdSalir = ctl::boton("cmdSalir", QStringLiteral("Salir"));
  raiz_ = new QVBoxLayout(this);
  raiz_->addLayout(ctl::cabecera(titulo, cmdSalir));
  raiz_->addWidget(panel_, 1);
  // pie_ stays empty until ponPropios adds a window's own controls, to the left of the Aceptar
  // button.
  pie_ = new QVBoxLayout;
  fila_ = new QHBoxLayout;
  fila_->addLayout(pie_);
  fila_->addStretch();
  fila_->addWidget(cmdAceptar, 0, Qt::AlignBottom);
  raiz_->addLayout(fila_);
  connect(cmdAceptar, &QPushButton::clicked, this, &VentanaAsignacion::cmdAceptar_Click);
  connect(cmdSalir, &QPushButton::clicked, this, &QDialog::close);
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
}

void VentanaAsignacion::ponPropios(QWidget* propios, bool ocupa) {
  pie_->addWidget(propios);
  // Without `ocupa` the panel takes all the spare height. With it, the panel and the bottom row
  // share the height 3 to 2, and the added controls take the spare width of that row.
  if (!ocupa) return;
  fila_->setStretchFactor(pie_, 1);
  raiz_->setStretchFactor(panel_, 3);
  raiz_->setStretchFactor(fila_, 2);
}

// Gives what ejecutaConProgreso returns, or false after showing a db::Error. Exceptions of other
// types go on to the caller.
bool VentanaAsignacion::EnSegundoPlano(const std::function<void(ui::Avance&)>& trabajo) {
  try {
    return ui::ejecutaConProgreso(g::tituloAplicacion, QStringLiteral("Actualizando los ejemplares..."), trabajo, this);
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
    return false;
  }
}

void VentanaAsignacion::OlvidaElegidos() {
  try {
    // Clears the marks of every herd, not just the current one. The condition leaves rows already
    // at 0, and those with Null, unwritten.
    core::bd().execute(QStringLiteral("UPDATE T_FICHAS SET selgen = 0 WHERE selgen <> 0"));
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
}

bool VentanaAsignacion::Guarda(const QVector<qint64>& fichas, const asignacion::Valores& valores) {
  // Nothing chosen counts as success, without opening the progress window or writing anything.
  if (fichas.isEmpty()) return true;
  return EnSegundoPlano([&](ui::Avance& a) { asignacion::Asigna(fichas, valores, &a); });
}

}  // namespace tools
