#include "reports/VentanasCalidad.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include "animals/FichaActual.h"
#include "core/Busquedas.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/CodigoGenealogico.h"
#include "platform/Formularios.h"
#include "platform/Guardado.h"
#include "ui/InformeEnLote.h"
#include "platform/ModeloTabla.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"


// ---- frmMuestraFichasCalidad ----

frmMuestraFichasCalidad::frmMuestraFichasCalidad(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmMuestraFichasCalidad"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Fichas"));
  auto* seleccion = new QGroupBox(QStringLiteral("Selección"), this);
  auto* ls = new QHBoxLayout(seleccion);
  opIndividual = ui::Opcion("opIndividual", QStringLiteral("Individual"), ls);
  opGrupo = ui::Opcion("opGrupo", QStringLiteral("Grupo"), ls);
  auto* tipo = new QGroupBox(QStringLiteral("Tipo Impresión"), this);
  auto* lt = new QHBoxLayout(tipo);
  OpImpresoraPDF = ui::Opcion("OpImpresoraPDF", QStringLiteral("Impresora y PDF"), lt);
  OpPDF = ui::Opcion("OpPDF", QStringLiteral("Solo PDF"), lt);
  opIndividual->setChecked(true);
  OpPDF->setChecked(true);
  auto* cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"), this);
  auto* btnSalir = ui::Boton("btnSalir", QStringLiteral("Salir"), this);
  connect(cmdAceptar, &QPushButton::clicked, this, &frmMuestraFichasCalidad::cmdAceptar_Click);
  connect(btnSalir, &QPushButton::clicked, this, [this] {
    if (!ocupado_) reject();
  });
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(seleccion);
  raiz->addWidget(tipo);
  raiz->addStretch();
  auto* b = new QHBoxLayout;
  b->addStretch();
  b->addWidget(cmdAceptar);
  b->addWidget(btnSalir);
  raiz->addLayout(b);
}

void frmMuestraFichasCalidad::showEvent(QShowEvent* e) {
  if (!cargada_) {
    cargada_ = true;
    ui::SecuenciaCarga(this, ui::Tamano::MitadPantalla);
    setWindowTitle(g::tituloAplicacion);
  }
  QDialog::showEvent(e);
}

void frmMuestraFichasCalidad::cmdAceptar_Click() {
  if (ocupado_) return;
  const QScopedValueRollback<bool> libera(ocupado_, true);
  if (!core::PreguntaSiNo(
          QStringLiteral("Este informe puede tardar en generarse dependiendo del número de ejemplares calificados.\n"
                         "¿Desea continuar?")))
    return;
  const bool soloPdf = OpPDF->isChecked();
  if (opGrupo->isChecked()) {
    QWidget* w = forms::crea(QStringLiteral("frmFiltroCalidad"));
    if (!w) return forms::noDisponible(QStringLiteral("Grupo"));
    w->setProperty("opcionPDF", soloPdf);
    w->setProperty("modo", QStringLiteral("FichaCalidad"));
    forms::muestraModal(w);
    return;
  }
  animals::FichaActual* ficha = animals::fichaActual();
  const qint32 id = ficha ? ficha->IdFichaMostrada() : -1;
  if (id <= 0) {
    core::MuestraInformacion(QStringLiteral("No ha seleccionado ningún ejemplar"));
    return;
  }
  // Tested before any work: nothing computed, written or printed.
  if (!reports::TieneHijosJuzgados(core::bd(), id)) {
    core::MuestraInformacion(QStringLiteral(
        "El ejemplar indicado no tiene hijos o los hijos que tiene no están calificados tanto de tienta como de "
        "lidia"));
    return;
  }
  const std::optional<informe::Documento> d = reports::InformeCalidad({id}, this);
  if (!d) return;
  reports::EntregaInformeCalidad(*d, !soloPdf, this);
}

// ---- frmFiltroCalidad ----

frmFiltroCalidad::frmFiltroCalidad(QWidget* padre) : frmFiltroFichas(padre) {
  setObjectName(QStringLiteral("frmFiltroCalidad"));
  setWindowTitle(QStringLiteral("Filtro Calidad"));
  if (auto* b = findChild<QPushButton*>(QStringLiteral("cmdAceptar"))) {
    disconnect(b, nullptr, this, nullptr);
    connect(b, &QPushButton::clicked, this, &frmFiltroCalidad::aceptar);
  }
}

void frmFiltroCalidad::aceptar() {
  const std::optional<QVariantMap> f = filtro();
  if (!f) return;
  QWidget* w = forms::crea(QStringLiteral("frmEjemplaresTientaLidia"));
  if (!w) return forms::noDisponible(QStringLiteral("Informe Calidad"));
  w->setProperty("hojas", hojas);
  w->setProperty("filtro", *f);
  w->setProperty("modo", modo);
  w->setProperty("opcionPDF", opcionPDF);
  forms::muestraModal(w);
  accept();
}

// ---- quality viewers ----

VisorCalidad::VisorCalidad(const QString& nombre, Tipo tipo, QWidget* padre) : VisorInforme(padre), tipo_(tipo) {
  setObjectName(nombre);
  setAttribute(Qt::WA_DeleteOnClose);
}

void VisorCalidad::showEvent(QShowEvent* e) {
  if (!cargado_) {
    cargado_ = true;
    setWindowTitle(g::tituloAplicacion);
    if (!pantalla) {
      // The run writes one document itself: nothing to show here.
      QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    } else {
      cargaAlMostrar([this] {
        db::Database& bd = core::bd();
        const reports::CabeceraCalidad c = cabecera ? *cabecera : reports::CargaDatosCalidadEjemplar(bd, idFicha);
        switch (tipo_) {
          case Tipo::Calificaciones: return reports::DocumentoCalifHijos(bd, c, modoMachos, modoHembras);
          case Tipo::Puntuaciones: return reports::DocumentoPuntuaHijos(bd, c, modoMachos, modoHembras);
          case Tipo::Genealogia: break;
        }
        return reports::DocumentoCalidadGen(c);
      });
    }
  }
  VisorInforme::showEvent(e);
}

// ---- offspring report ----

namespace reports {

db::Snapshot HijosInforme(db::Database& bd, qint32 idFichas, const genealogy::FiltroHijos& filtro,
                          const QString& ordenCombo) {
  const bool macho =
      bd.scalar(QStringLiteral("SELECT Sexo FROM T_FICHAS WHERE A_Fichas = ?"), {idFichas}).toString() ==
      QLatin1String("M");
  // A missing part of the other parent's code is one blank.
  const QString cods = QStringLiteral(
      "CASE WHEN ifnull(o.Sigla, '') = '' THEN ' ' ELSE o.Sigla END || "
      "CASE WHEN o.FechaNacimiento IS NULL THEN ' ' ELSE guarismo(o.FechaNacimiento) END || "
      "CASE WHEN ifnull(o.Sexo, '') = '' THEN ' ' ELSE o.Sexo END || "
      "CASE WHEN ifnull(o.Numero, '') = '' THEN ' ' ELSE formato(o.Numero, '000') END");
  QString sql = QStringLiteral(
      "SELECT DISTINCT ifnull(c.Descripcion, '') || ' - ' || ifnull(strftime('%d/%m/%Y', T_FICHAS.FechaBaja), '') "
      "AS ESTADO, T_FICHAS.FechaBaja AS fechabaja, T_FICHAS.PuntuaTemp AS puntuatemp, T_FICHAS.A_Fichas AS "
      "a_fichas, T_FICHAS.FechaNacimiento AS FechaNacimiento, T_FICHAS.Nombre AS Nombre, T_FICHAS.Numero AS "
      "Numero, T_FICHAS.Sexo AS Sexo, T_FICHAS.Sigla AS Sigla, %1 AS NomPM, T_FICHAS.A_Madre AS A_Madre, "
      "cg(T_FICHAS.Sigla, T_FICHAS.FechaNacimiento, T_FICHAS.Sexo, T_FICHAS.Numero, 0) AS COD, %2 AS CODS, "
      "substr('0000' || ifnull(anioganadero(T_FICHAS.FechaNacimiento), 0), -4) || T_FICHAS.Sexo || formato(T_FICHAS.Numero, '000') "
      "AS clave "
      "FROM T_FICHAS LEFT JOIN T_FICHAS o ON o.A_Fichas = T_FICHAS.%3 "
      "LEFT JOIN T_CAUSABAJA c ON c.A_CausaBaja = T_FICHAS.A_CausaBaja "
      "WHERE T_FICHAS.A_Ganaderias <> -1 AND T_FICHAS.%4 = ?")
                    .arg(macho ? QStringLiteral("ifnull(o.Nombre, '')") : QStringLiteral("ifnull(o.Nombre, '--')"),
                         cods, macho ? QStringLiteral("A_Madre") : QStringLiteral("A_Padre"),
                         macho ? QStringLiteral("A_Padre") : QStringLiteral("A_Madre"));
  db::Params p{idFichas};
  using E = genealogy::FiltroHijos::Estado;
  using S = genealogy::FiltroHijos::Sexo;
  if (filtro.estado == E::Todos) sql += QStringLiteral(" AND T_FICHAS.A_Fichas > -1");
  if (filtro.estado == E::Muertos) sql += QStringLiteral(" AND T_FICHAS.FechaBaja IS NOT NULL");
  if (filtro.estado == E::Vivos) sql += QStringLiteral(" AND T_FICHAS.FechaBaja IS NULL");
  if (filtro.guarismoDesde > 0 && filtro.guarismoHasta > 0) {
    sql += QStringLiteral(" AND anioganadero(T_FICHAS.FechaNacimiento) BETWEEN ? AND ?");
    p << filtro.guarismoDesde << filtro.guarismoHasta;
  }
  if (filtro.sexo == S::Machos) sql += QStringLiteral(" AND T_FICHAS.Sexo = 'M'");
  if (filtro.sexo == S::Hembras) sql += QStringLiteral(" AND T_FICHAS.Sexo = 'H'");
  if (ordenCombo == QStringLiteral("Cod. Genealógico"))
    sql += QStringLiteral(" ORDER BY clave, T_FICHAS.Nombre");
  else if (ordenCombo == QLatin1String("Nombre"))
    sql += QStringLiteral(" ORDER BY T_FICHAS.Nombre, T_FICHAS.FechaNacimiento");
  else
    sql += QStringLiteral(" ORDER BY T_FICHAS.FechaNacimiento, T_FICHAS.Nombre");
  return bd.snapshot(sql, p);
}

informe::Documento InformeHijos(db::Database& bd, qint32 idFichas, const genealogy::FiltroHijos& filtro,
                                const QString& ordenCombo, qint32 idGanaderia) {
  using informe::mm;
  const int v = static_cast<int>(cg::Variante::BlancoNumero);
  const db::Snapshot cab = bd.snapshot(
      QStringLiteral("SELECT a.Sexo AS sexo, a.Nombre AS nombre, a.FechaNacimiento AS nace, "
                     "cg(a.Sigla, a.FechaNacimiento, a.Sexo, a.Numero, %1) AS CG, p.Nombre AS np, m.Nombre AS nm, "
                     "CASE WHEN p.A_Fichas IS NULL THEN '' ELSE cg(p.Sigla, p.FechaNacimiento, p.Sexo, p.Numero, %1) END AS CG_p, "
                     "CASE WHEN m.A_Fichas IS NULL THEN '' ELSE cg(m.Sigla, m.FechaNacimiento, m.Sexo, m.Numero, %1) END AS CG_m "
                     "FROM T_FICHAS a LEFT JOIN T_FICHAS p ON p.A_Fichas = a.A_Padre "
                     "LEFT JOIN T_FICHAS m ON m.A_Fichas = a.A_Madre WHERE a.A_Fichas = ?")
          .arg(v),
      {idFichas});
  const bool existe = !cab.vacio();
  const QString otro = core::LeeCampo(cab, QStringLiteral("sexo")) == QLatin1String("M") ? QStringLiteral("Madre")
                                                                                        : QStringLiteral("Padre");
  const QString ganaderia = core::DameNombreGanaderia(idGanaderia);
  informe::Documento d(QStringLiteral("Informe de la Descendencia"), true);
  informe::Redactor r(d, [&](informe::Redactor& c) {
    c.texto(QRectF(c.izquierda(), c.y, c.anchoUtil() / 2, mm(7)), QStringLiteral("Informe de la Descendencia"),
            informe::Fuente().tam(14).bold());
    c.texto(QRectF(c.izquierda() + c.anchoUtil() / 2, c.y, c.anchoUtil() / 2, mm(7)), ganaderia,
            informe::Fuente().tam(11).bold(), Qt::AlignRight | Qt::AlignTop);
    c.y += mm(9);
    if (existe) {
      const auto linea = [&](const QString& t, const informe::Fuente& f) {
        c.texto(QRectF(c.izquierda(), c.y, c.anchoUtil(), mm(5)), t, f);
        c.y += mm(5.5);
      };
      linea(core::LeeCampo(cab, QStringLiteral("nombre")) + QStringLiteral("   ") +
                core::LeeCampo(cab, QStringLiteral("CG")) + QStringLiteral("   Nacimiento: ") +
                informe::fecha(cab.campo(QStringLiteral("nace"))),
            informe::Fuente().tam(11).bold());
      linea(QStringLiteral("Padre: ") + core::LeeCampo(cab, QStringLiteral("np")) + QStringLiteral("   ") +
                core::LeeCampo(cab, QStringLiteral("CG_p")),
            informe::Fuente());
      linea(QStringLiteral("Madre: ") + core::LeeCampo(cab, QStringLiteral("nm")) + QStringLiteral("   ") +
                core::LeeCampo(cab, QStringLiteral("CG_m")),
            informe::Fuente());
    }
    c.y += mm(2);
  });
  const db::Snapshot hijos = existe ? HijosInforme(bd, idFichas, filtro, ordenCombo) : db::Snapshot();
  informe::tabla(r, hijos,
                 {{QStringLiteral("Código"), mm(28), Qt::AlignLeft, QStringLiteral("COD")},
                  {QStringLiteral("Nombre"), mm(45), Qt::AlignLeft, QStringLiteral("Nombre")},
                  {QStringLiteral("Nacimiento"), mm(24), Qt::AlignLeft, QStringLiteral("FechaNacimiento")},
                  {QStringLiteral("Puntuación"), mm(45), Qt::AlignLeft, QStringLiteral("puntuatemp")},
                  {QStringLiteral("Estado"), mm(50), Qt::AlignLeft, QStringLiteral("ESTADO")},
                  {otro, mm(45), Qt::AlignLeft, QStringLiteral("NomPM")},
                  {QStringLiteral("Código"), mm(28), Qt::AlignLeft, QStringLiteral("CODS")}});
  r.termina();
  return d;
}

}  // namespace reports

frmInfoHijos::frmInfoHijos(QWidget* padre) : VisorInforme(padre) {
  setObjectName(QStringLiteral("frmInfoHijos"));
  setAttribute(Qt::WA_DeleteOnClose);
  anadeBotonPdf(QStringLiteral("Informe"));
  setWindowTitle(g::tituloAplicacion);
  cargaAlMostrar([this] { return reports::InformeHijos(core::bd(), idFichas, filtro, orden, g::idGanaderia); });
}

frmFiltroHijos::frmFiltroHijos(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmFiltroHijos"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Filtro Hijos"));
  auto* frEstado = new QGroupBox(QStringLiteral("Filtrar por ejemplares"), this);
  auto* le = new QHBoxLayout(frEstado);
  opEjemTodos = ui::Opcion("opEjemTodos", QStringLiteral("Todos"), le);
  opEjemMuertos = ui::Opcion("opEjemMuertos", QStringLiteral("Muertos"), le);
  opEjemVivos = ui::Opcion("opEjemVivos", QStringLiteral("Vivos"), le);
  auto* frGuarismo = new QGroupBox(QStringLiteral("Guarismo"), this);
  auto* lg = new QHBoxLayout(frGuarismo);
  txtGuarismoIni = ui::Caja("txtGuarismoIni", 4, frGuarismo);
  txtGuarismofin = ui::Caja("txtGuarismofin", 4, frGuarismo);
  lg->addWidget(new QLabel(QStringLiteral("Del"), frGuarismo));
  lg->addWidget(txtGuarismoIni);
  lg->addWidget(new QLabel(QStringLiteral("Al"), frGuarismo));
  lg->addWidget(txtGuarismofin);
  auto* frSexo = new QGroupBox(QStringLiteral("Filtrar por sexo"), this);
  auto* lx = new QHBoxLayout(frSexo);
  opMachos = ui::Opcion("opMachos", QStringLiteral("Machos"), lx);
  opHembras = ui::Opcion("opHembras", QStringLiteral("Hembras"), lx);
  opAmbos = ui::Opcion("opAmbos", QStringLiteral("Ambos"), lx);
  opEjemTodos->setChecked(true);
  opAmbos->setChecked(true);
  auto* cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"), this);
  connect(cmdAceptar, &QPushButton::clicked, this, &frmFiltroHijos::cmdAceptar_Click);
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(frEstado);
  raiz->addWidget(frGuarismo);
  raiz->addWidget(frSexo);
  raiz->addStretch();
  auto* b = new QHBoxLayout;
  b->addStretch();
  b->addWidget(cmdAceptar);
  raiz->addLayout(b);
}

void frmFiltroHijos::showEvent(QShowEvent* e) {
  if (!cargada_) {
    cargada_ = true;
    ui::SecuenciaCarga(this, ui::Divisores{1.5, 1.5});
    setWindowTitle(g::tituloAplicacion);
  }
  QDialog::showEvent(e);
}

void frmFiltroHijos::cmdAceptar_Click() {
  genealogy::FiltroHijos f;
  f.estado = opEjemMuertos->isChecked() ? genealogy::FiltroHijos::Estado::Muertos
             : opEjemVivos->isChecked() ? genealogy::FiltroHijos::Estado::Vivos
                                        : genealogy::FiltroHijos::Estado::Todos;
  const QString ini = txtGuarismoIni->text().trimmed(), fin = txtGuarismofin->text().trimmed();
  if (!ini.isEmpty() && !fin.isEmpty()) {
    bool ok1 = false, ok2 = false;
    const int a = ini.toInt(&ok1), b = fin.toInt(&ok2);
    if (!ok1 || !ok2 || a <= 0 || b <= 0) {
      core::MuestraInformacion(QStringLiteral("El guarismo debe ser un número."));
      (ok1 && a > 0 ? txtGuarismofin : txtGuarismoIni)->setFocus();
      return;
    }
    f.guarismoDesde = a;
    f.guarismoHasta = b;
  }
  f.sexo = opMachos->isChecked()    ? genealogy::FiltroHijos::Sexo::Machos
           : opHembras->isChecked() ? genealogy::FiltroHijos::Sexo::Hembras
                                    : genealogy::FiltroHijos::Sexo::Ambos;
  if (auto* info = qobject_cast<frmInfoHijos*>(infoHijos)) info->filtro = f;
  accept();
}

// ---- quality-data windows ----

frmSelectInfoDatosCal::frmSelectInfoDatosCal(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmSelectInfoDatosCal"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Informes de Datos Calidad"));
  auto* grid = new QTableView(this);
  grid->setObjectName(QStringLiteral("gridSelecInformes"));
  grid->setModel(new db::ModeloTabla({{QStringLiteral("F. de Creación"), QStringLiteral("FechaCreacion")},
                                      {QStringLiteral("Nombre"), QStringLiteral("nombre")},
                                      {QStringLiteral("Orden"), QStringLiteral("Ordenes")}},
                                     grid));
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(grid, 1);
  auto* b = new QHBoxLayout;
  auto* btnAnadir = ui::Boton("btnAnadir", QStringLiteral("Anadir"), this);
  connect(btnAnadir, &QPushButton::clicked, this,
          [] { forms::abreModal(QStringLiteral("frmInformeDatosCalidad"), QStringLiteral("Informe Datos Calidad")); });
  b->addWidget(btnAnadir);
  for (const auto& [n, t] : {std::pair{"btnModificar", "Modificar"}, std::pair{"btnBorrar", "Borrar"},
                             std::pair{"cmdImprimir", "Imprimir"}, std::pair{"cmdSalir", "Salir"}})
    b->addWidget(ui::Boton(n, QString::fromLatin1(t), this));
  raiz->addLayout(b);
}

frmInfoDatosCalidad::frmInfoDatosCalidad(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmInfoDatosCalidad"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Añadir Informe Datos Calidad"));
  auto* raiz = new QVBoxLayout(this);
  const auto paso = [&](const QString& t) {
    auto* g = new QGroupBox(t, this);
    raiz->addWidget(g);
    return g;
  };
  auto* p1 = paso(QStringLiteral("Paso 1. Definir los campos a Visualizar y los ordenes"));
  auto* l1 = new QHBoxLayout(p1);
  auto* origen = new QListWidget(p1);
  origen->setObjectName(QStringLiteral("lstCamposOrigen"));
  origen->addItems({QStringLiteral("Cod. Genealógico"), QStringLiteral("Nº Identificación"), QStringLiteral("Nombre"),
                    QStringLiteral("Reseña"), QStringLiteral("Destino"), QStringLiteral("Fecha Baja"),
                    QStringLiteral("Causa Baja"), QStringLiteral("F. Último Parto"), QStringLiteral("Crotal")});
  l1->addWidget(origen);
  auto* mover = new QVBoxLayout;
  for (const char* n : {"CampoDerecha", "CampoIzquierda", "OrdenIn", "OrdenOut"})
    mover->addWidget(ui::Boton(n, QString::fromLatin1(n), p1));
  l1->addLayout(mover);
  for (const auto& [n, t] : {std::pair{"lstCamposDestino", "Datos genealogicos que contendra el informe"},
                             std::pair{"lstOrdenes", "Datos por los que se ordenadara el informe"}}) {
    auto* v = new QVBoxLayout;
    v->addWidget(new QLabel(QString::fromUtf8(t), p1));
    auto* l = new QListWidget(p1);
    l->setObjectName(QString::fromLatin1(n));
    v->addWidget(l);
    l1->addLayout(v);
  }
  auto* sentido = new QVBoxLayout;
  ui::Opcion("opAscendente", QStringLiteral("Ascendente"), sentido, true);
  ui::Opcion("opDescendente", QStringLiteral("Descendente"), sentido);
  l1->addLayout(sentido);

  auto* p2 = paso(QStringLiteral("Paso 2. Definir los filtros"));
  auto* l2 = new QGridLayout(p2);
  for (int i = 0; i < 2; ++i) {
    l2->addWidget(new QLabel(i ? QStringLiteral("Filtrar por Fecha de Nacimiento") : QStringLiteral("Filtrar por Fecha de Baja"), p2), i, 0);
    auto* c = new QComboBox(p2);
    c->addItems({QStringLiteral("Igual a"), QStringLiteral("Mayor que"), QStringLiteral("Menor que")});
    l2->addWidget(c, i, 1);
    auto* f = new QLineEdit(p2);
    f->setInputMask(QStringLiteral("99/99/9999"));
    l2->addWidget(f, i, 2);
  }
  l2->addWidget(new QLabel(QStringLiteral("Filtrar por Crotal"), p2), 2, 0);
  auto* crotal = new QHBoxLayout;
  crotal->addWidget(new QLabel(QStringLiteral("Del"), p2));
  crotal->addWidget(new QLineEdit(p2));
  crotal->addWidget(new QLabel(QStringLiteral("Al"), p2));
  crotal->addWidget(new QLineEdit(p2));
  l2->addLayout(crotal, 2, 1, 1, 3);
  auto* ejem = new QHBoxLayout;
  ejem->addWidget(new QLabel(QStringLiteral("Filtrar por ejemplares"), p2));
  ui::Opcion("opVivos", QStringLiteral("Vivos"), ejem);
  ui::Opcion("opMuertos", QStringLiteral("Muertos"), ejem);
  ui::Opcion("opTodos", QStringLiteral("Todos"), ejem, true);
  l2->addLayout(ejem, 3, 0, 1, 4);
  auto* frSexo = new QGroupBox(QStringLiteral("Filtrar por Sexo"), p2);
  auto* ls = new QHBoxLayout(frSexo);
  ui::Opcion("opMachos", QStringLiteral("Machos"), ls);
  ui::Opcion("opHembras", QStringLiteral("Hembras"), ls);
  ui::Opcion("opAmbos", QStringLiteral("Ambos"), ls);
  l2->addWidget(frSexo, 4, 0, 1, 4);

  auto* p4 = paso(QStringLiteral("Paso 4. Definir la orientación del papel"));
  auto* l4 = new QHBoxLayout(p4);
  ui::Opcion("opVertical", QStringLiteral("Vertical"), l4, true);
  ui::Opcion("opHorizontal", QStringLiteral("Horizontal"), l4);
  auto* p5 = paso(QStringLiteral("Paso 5. ¿Desea añadir la puntuaciones del ejemplar al informe?"));
  auto* l5 = new QHBoxLayout(p5);
  ui::Opcion("opSi", QStringLiteral("Si"), l5, true);
  ui::Opcion("opNo", QStringLiteral("No"), l5);
  ui::Opcion("opEnElOrden", QStringLiteral("En el orden"), l5);
  auto* n = new QSpinBox(p5);
  n->setObjectName(QStringLiteral("NordenPuntuaciones"));
  l5->addWidget(n);
  raiz->addWidget(new QLabel(QStringLiteral("Paso 5. ¿Desea añadir la cracaterísticas del ejemplar al informe?"), this));
  auto* b = new QHBoxLayout;
  b->addStretch();
  b->addWidget(ui::Boton("cmdImprimir", QStringLiteral("Imprimir"), this));
  auto* salir = ui::Boton("cmdSalir", QStringLiteral("Salir"), this);
  connect(salir, &QPushButton::clicked, this, &QDialog::reject);
  b->addWidget(salir);
  raiz->addLayout(b);
}

void frmInfoDatosCalidad::showEvent(QShowEvent* e) {
  if (!cargada_) {
    cargada_ = true;
    ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
    setWindowTitle(g::tituloAplicacion);
  }
  QDialog::showEvent(e);
}

namespace reports {

informe::Documento InformeUltimaCalidad(db::Database& bd) {
  const qint32 id = bd.scalar(QStringLiteral("SELECT a_fichas FROM T_EJEMPLARCALIDAD LIMIT 1")).toInt();
  const CabeceraCalidad c = CargaDatosCalidadEjemplar(bd, id);
  informe::Documento d = DocumentoCalidadGen(c);
  d.anade(DocumentoPuntuaHijos(bd, c, QStringLiteral("MACHOS"), QStringLiteral("HEMBRAS")));
  d.anade(DocumentoCalifHijos(bd, c, QStringLiteral("MACHOS"), QStringLiteral("HEMBRAS")));
  d.numeraPaginas();
  return d;
}

}  // namespace reports

VisorDatosCalidad::VisorDatosCalidad(const QString& nombre, Tipo tipo, QWidget* padre) : VisorInforme(padre) {
  setObjectName(nombre);
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);
  if (tipo == Tipo::Mostrar) {
    cargaAlMostrar([] { return reports::InformeUltimaCalidad(core::bd()); });
    return;
  }
  if (tipo == Tipo::Datos) {
    anadeBotonPdf(QStringLiteral("Informe"));
    cargaAlMostrar([] {
      informe::Documento d(QStringLiteral("Informe Datos Calidad"));
      informe::Redactor r(d);
      r.termina();
      return d;
    });
    return;
  }
  // Nothing on screen; the button saves the last run's quality sheet.
  auto* b = new QPushButton(QStringLiteral("&Guardar en PDF"), this);
  b->setObjectName(QStringLiteral("cmdGuardarPDF"));
  connect(b, &QPushButton::clicked, this, [this] {
    informe::Documento d = reports::InformeUltimaCalidad(core::bd());
    guardado::guardaComo(QStringLiteral("Salvar documento de pdf"), QStringLiteral("Informe"),
                         QStringLiteral("Documento de PDF|*.pdf"),
                         [&](const QString& ruta) { return ui::exportaConProgreso(d, ruta, ui::escribePdf, this); });
  });
  b->move(8, 8);
}
