/*
 * Dresses a window as it finishes building: title, icon, logo, size, fonts and colours. Both
 * SecuenciaCarga overloads end in carga, which runs the steps in a fixed order, since the
 * rescaling needs the sizes and the button widths need the final fonts. Divisors, looked up by
 * objectName or given by the caller, turn the screen size into a working size in twips, kept as
 * properties on the window. The design size goes into altoDisenoFormulario and
 * anchoDisenoFormulario, which are shared, so each load overwrites the values of the one before.
 * InstalaImagenes puts in place the image files that the loads read.
 */
#include "ui/Apariencia.h"

#include "platform/Formularios.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Archivos.h"
#include "platform/LectorImagen.h"
#include "platform/Pantalla.h"
#include "ui/Colores.h"
#include "ui/Controles.h"
#include "ui/Imagenes.h"
#include "ui/Redimension.h"

namespace ui {

namespace {

// Relative paths used twice by InstalaImagenes: under the program folder as the destination, and
// after ":/" as the embedded source. A change here has to match the names in the resources.
const QString kIcono = QStringLiteral("img/Ferrumba.ico");
const QString kLogo = QStringLiteral("img/logotip-JPG-Ferrumba.png");

// Built on the first call and shared by reference from then on. The keys must equal the windows'
// objectName letter for letter, including odd spellings and lower case.
const QHash<QString, Divisores>& tablaDivisores() {
  static const QHash<QString, Divisores> t = [] {
    QHash<QString, Divisores> m;
    // The first number of a pair divides the height and the second the width, following the field
    // order of Divisores. A name put in two groups would keep the later pair, because insert
    // replaces the earlier value.
    auto pon = [&m](Divisores d, std::initializer_list<const char*> nombres) {
      for (const char* n : nombres) m.insert(QString::fromLatin1(n), d);
    };
    pon({2, 2}, {"frmAnadirLidia",
                 "frmBrucelosisComentario",
                 "frmBrucelosisProducto",
                 "frmBurcelosisLocaliza",
                 "frmBuscaFicha",
                 "frmCafApartado",
                 "frmCafSubApartado",
                 "frmCampanaSanitaria",
                 "frmClave",
                 "frmClaveIpad",
                 "frmComplejoLocaliza",
                 "frmConsangLote",
                 "frmConsanguinidadFutura",
                 "frmConsanguinidadI",
                 "frmControlCubriciones",
                 "frmCopiaSeguridad",
                 "frmDatosExtremadura",
                 "frmDocumAsociacion",
                 "frmDocumBEXAL",
                 "frmDocumGL4Asociacion",
                 "frmDocumLG4",
                 "frmDocumLG4_BEXAL",
                 "frmDocumSol4Agrupacion",
                 "frmEditarFechaActivacion",
                 "frmEnviarEmail",
                 "frmExplotaciones",
                 "frmFechaConsanguinidadMedia",
                 "frmFechaSubvencion",
                 "frmFiltroLotesIphone",
                 "frmFormasPago",
                 "frmGenealogia",
                 "frmGuardarInformeGenealogicos",
                 "frmGuarismoDestete",
                 "frmHistoricoEditar",
                 "frmImportarExportar",
                 "frmimprimirarbol",
                 "frmInformes",
                 "frmInformeToros",
                 "frmInfRegistroOpciones",
                 "frmIntroducirCamada",
                 "frmLeucosisComentarios",
                 "frmLeucosisLocaliza",
                 "frmLeucosisProducto",
                 "frmListaPuntuacionLidia",
                 "frmListaPuntuacionTienta",
                 "frmLocalizaControl",
                 "frmLstT_Puntuaciones_lidia",
                 "frmLstT_Puntuaciones_Tienta",
                 "frmMenuGL2",
                 "frmMenuGL3",
                 "frmMenuGL4",
                 "frmMetodosDiagnostico",
                 "frmModifMatadero",
                 "frmModifPuntuacionLidia",
                 "frmMuestraFichas",
                 "frmMuestraFichasCalidad",
                 "frmMuestraTexto",
                 "frmMultimedia",
                 "frmNFuegoLibres",
                 "frmObservaciones",
                 "frmOpcionInformeLotes",
                 "frmOtrosTratamientosLocaliza",
                 "frmPaginaCorvino",
                 "frmPajuelas",
                 "frmPerineumoniaComentarios",
                 "frmPerineumoniaLocaliza",
                 "frmPerineumoniaProducto",
                 "frmPiramideOpciones",
                 "frmProcesos",
                 "frmProgreso",
                 "frmProgresoCoherencia",
                 "frmProgresoHijos",
                 "frmPuntuacionesLidiaAnimal",
                 "frmSanidad",
                 "frmSelecGuarismo2",
                 "frmSelectExplotacion",
                 "frmSelecTrofeoTorero",
                 "frmSelecTrofeoToro",
                 "frmTuberculosisComentario",
                 "frmTuberculosisLocaliza",
                 "frmTuberculosisProducto"});
    pon({1.5, 1.5}, {"frmAnadirExplotacion",
                     "frmAyudaExplotaciones",
                     "frmAyudaGanaderias",
                     "frmCafCalificaciones",
                     "frmCausasVacaVacia",
                     "frmCodigoInformeLidiaVaresco",
                     "frmCodigoInformeTientaVaresco",
                     "frmComentariosDes",
                     "frmComprobarCoherencias",
                     "frmConexionGREMIA",
                     "frmConfGL3_BEXAL",
                     "frmConfGL3Agrupacion",
                     "frmConfGL3Asociacion",
                     "frmConfGL5",
                     "frmConfGL5Agrupacion",
                     "frmConfSOL3",
                     "frmConfSOL3Agrupacion",
                     "frmDatosGL1",
                     "frmDesIndividual",
                     "frmDestinos",
                     "frmDocumAgrupacion",
                     "frmDocumGL2",
                     "frmDocumGL2_BEXAL",
                     "frmDocumGL2Agrupacion",
                     "frmDocumGL2Asociacion",
                     "frmDocumGL4",
                     "frmDocumSOL1_BEXAL",
                     "frmDocumSOL1Agrupacion",
                     "frmDocumSol4",
                     "frmEditarDestinos",
                     "frmElegirExplotacion",
                     "frmEmpresarios",
                     "frmFiltroCalidad",
                     "frmFiltroFichas",
                     "frmFiltroHijos",
                     "frmFiltrosInformeRegistro",
                     "frmHembras",
                     "frmHistoricoCaracteristicas",
                     "frmInfoConsanguinidadTotal",
                     "frmInfoPelo",
                     "frmLstToroSinTienta",
                     "frmLstVacasSinTienta",
                     "frmMachos",
                     "frmModificarHierro",
                     "frmMuestraFichasIndividual",
                     "frmMuestraTextoRetienta",
                     "frmNuevaGanaderiaGeneral",
                     "frmPlazas",
                     "frmPPLocalidades",
                     "frmPuntuacionesEsquema",
                     "frmPuntuacionesLidia",
                     "frmPuntuacionesTienta",
                     "frmRegistroReproductores",
                     "frmReportajeFotografico",
                     "frmRepresentantes",
                     "frmResenas",
                     "frmSeleccionaGanaderias",
                     "frmSelecGuarismo",
                     "frmSelecSementales",
                     "frmSelectInfoDatosgen",
                     "frmSelProcedenciaDestino",
                     "frmsoloVideo",
                     "frmTiposTermos",
                     "frmTodasExplotaciones",
                     "frmToreros",
                     "frmTorosSinLidia",
                     "frmTrofeos",
                     "frmUGM",
                     "frmVerEjemplaresEncierro",
                     "frmVeterinarios"});
    pon({1.4, 1.4}, {"frmAnadirFoto", "frmAnadirFuente", "frmAnadirPlaza", "frmConfGL3", "frmDocumLibroAndalucia",
                     "frmGuarismoSol4", "frmGuarismoSol4Agrupacion", "frmInfoConsanguinidadMedia", "frmMataderos",
                     "frmMenuRegistro", "frmModifExplotacion"});
    pon({1.2, 1.2}, {"frmCalificacionesLidia", "frmCopiarLote", "frmEditarRegistro", "frmEjemplaresFiltros",
                     "frmElegirComunidad", "frmmuestralotes", "frmTientas", "frmTientasGrandes2", "frmVideoURL"});
    pon({1.1, 1.1}, {"frmEjemplaresCompra", "frmEjemplaresInformeGuarismos", "frmFiltrosGenealogico",
                     "frmNuevoControlSanitario", "frmNuevoEsquema"});
    pon({1.3, 1.3}, {"frmAuxiliares", "frmGeneTamanoCampos", "frmNuevaCTuberculosis", "frmSelecToro"});
    pon({2.5, 2.5}, {"frmAltaLocalidades", "frmAltaPais", "frmAltaProvincia", "frmResenaHerrado"});
    // Height and width differ here: on a 1024 by 768 screen these windows work at 768 / 1.2 = 640
    // high and 1024 / 1.5, about 683, wide.
    pon({1.2, 1.5}, {"frmAPP", "frmImportarTorvela", "frmRepararRutasVideos"});
    pon({1.8, 1.8}, {"frmAltas", "frmCausasBaja", "frmConfInfoProduccion"});
    pon({2, 1.5}, {"frmRazas", "frmSelLidia"});
    pon({1.05, 1.05}, {"frmVerProductos"});
    pon({1.1, 1.5}, {"frmMenuProduccion"});
    pon({1.5, 1.3}, {"frmAyuda"});
    pon({1.8, 1.2}, {"frmDiasControlCubricion"});
    pon({2, 3}, {"frmBajas1"});
    pon({2.5, 1.4}, {"frmEditarLote2"});
    pon({2.5, 2.3}, {"frmConfiguracion"});
    pon({3.5, 1.5}, {"frmAPP2"});
    return m;
  }();
  return t;
}

// Windows that are centred at the end of their load.
const QStringList kCentradas = {
    "frmInformes", "frmCafSubApartado",      "frmInfoPelo", "frmImportarTorvela", "frmRepararRutasVideos", "frmAPP",
    "frmAPP2",     "frmMuestraFichasCalidad"};

// The whole screen, which working sizes and centring are based on; ponTamanoTrabajo uses the free
// area as a cap.
QRect geometriaPantalla() { return pantalla::geometriaPantalla(); }

// What a window's frame takes above it.
constexpr int kAltoBarraTitulo = 30;

QSizeF pantallaPixeles() { return QSizeF(geometriaPantalla().size()); }

// Gives the window its working size (twips) and remembers it for the
// rescaling.
void ponTamanoTrabajo(QWidget* v, QSizeF twips) {
  // The properties keep the size before the cap below. On a free area 728 pixels high, a window
  // meant to be 768 high is resized to 728 - 30 = 698, yet altoTrabajo still stands for 768.
  v->setProperty("altoTrabajo", twips.height());
  v->setProperty("anchoTrabajo", twips.width());
  QSize px(qRound(twips.width() / kTwipsPorPixel), qRound(twips.height() / kTwipsPorPixel));
  // Within the screen's free area, its title bar included.
  px = px.boundedTo(pantalla::areaPantalla().size() - QSize(0, kAltoBarraTitulo));
  v->resize(px);
}

// A button given a width of its own when it was built keeps room for the
// text it shows in the window's font and look.
void ensanchaBotones(QWidget* v) {
  // The search is recursive, so buttons inside nested panels are widened too.
  for (QPushButton* b : v->findChildren<QPushButton*>()) {
    // Zero means that no width was fixed when the button was built; such buttons are left to their
    // layout.
    const int minimo = b->minimumWidth();
    if (minimo <= 0 || b->text().isEmpty()) continue;
    QStyleOptionButton o;
    o.initFrom(b);
    // Measured at the minimum width, not the current one, because the text has to fit even when
    // the button is at its narrowest.
    o.rect = QRect(0, 0, minimo, std::max(b->height(), b->minimumHeight()));
    o.features = b->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
    QString texto = b->text();
    // Drops the mnemonic marks, which take no room on screen. The doubled ones are parked as \x01
    // first, or the removal would take them as well: "Altas && &Bajas" is measured as "Altas &
    // Bajas".
    texto.replace(QLatin1String("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
    texto.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    // with room for the focus frame's wider border
    int pide = b->fontMetrics().horizontalAdvance(texto) + 2;
    if (!b->icon().isNull()) pide += b->iconSize().width() + 4;
    // What the style leaves for contents is less than the button's width. With a minimum of 80, 70
    // usable and 87 needed, 17 are missing and the new minimum is 97. Buttons with room enough are
    // not narrowed.
    const int falta = pide - b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b).width();
    if (falta <= 0) continue;
    // The maximum is raised first, so that the minimum does not end up above it on a button of
    // fixed width.
    if (b->maximumWidth() < minimo + falta) b->setMaximumWidth(minimo + falta);
    b->setMinimumWidth(minimo + falta);
  }
}

// The image is stored on the label beside its pixmap, so the source pixels stay available if the
// pixmap is later replaced by a scaled one.
void ponImagen(QLabel* l, const QImage& imagen) {
  l->setProperty("imagenOriginal", imagen);
  l->setPixmap(QPixmap::fromImage(imagen));
}

void ponTitulo(QWidget* v) {
  if (v->windowTitle().isEmpty()) v->setWindowTitle(g::tituloAplicacion);
}

// An empty divisores means that the window keeps its own size, which is not the same as {1, 1},
// which fills the screen and maximizes. The objectName must be set before the call, since the
// special cases below depend on it.
void carga(QWidget* v, std::optional<Divisores> divisores) {
  const QString nombre = v->objectName();
  // 1. Caption; the herd chooser, the first window, sets the title. A window
  // that set a caption of its own keeps it.
  if (nombre == QLatin1String("frmSelectGanaderia")) {
    // Set before the caption is used; windows loaded afterwards without a caption take this title
    // through ponTitulo.
    g::tituloAplicacion = QStringLiteral("Ferrumba");
    v->setWindowTitle(g::tituloAplicacion);
  } else if (nombre != QLatin1String("frmConfiguracion") && nombre != QLatin1String("frmDiasControlCubricion")) {
    ponTitulo(v);
  }
  // 2-5. Icon and logo.
  ColocaIconoYLogo(v);
  // 6-7. Design size and working size.
  GuardaGeometriaControles(v, divisores.value_or(Divisores{}));
  if (nombre == QLatin1String("frmArbol")) {
    // Lays its own controls out; only the colours.
    CargaColores();
    AplicaColores(v);
    // Leaves before the working size, rescaling, button and centring steps, so none of them
    // touches this window's layout.
    return;
  }
  if (divisores) {
    ponTamanoTrabajo(v, TamanoTrabajo(PantallaEnTwips(), *divisores));
    // Maximized is added to the current state, so other flags such as full screen are kept.
    if (divisores->alto == 1 && divisores->ancho == 1) v->setWindowState(v->windowState() | Qt::WindowMaximized);
  } else {
    // Keeps its size; its fonts follow the screen as a full-screen window's.
    v->setProperty("altoTrabajo", PantallaEnTwips().height());
    v->setProperty("anchoTrabajo", PantallaEnTwips().width());
  }
  // This window gets the half-screen working size even if the caller asked for another one.
  if (nombre == QLatin1String("frmMuestraFichasCalidad")) FormularioMitadPantalla(v);
  // Columns the window fitted to their contents are fitted again once the
  // fonts are in place.
  const ColumnasAlContenido ajustadas = ColumnasAjustadas(v);
  // 8. Rescaling.
  RedimensionaControles(v);
  // 9-10. Colours.
  CargaColores();
  AplicaColores(v);
  AjustaAlContenido(ajustadas);
  // Runs after the rescaling and the colours, because it measures text with each button's final
  // font and style.
  ensanchaBotones(v);
  // Comes last because centring reads the window's actual width and height.
  if (kCentradas.contains(nombre)) CentraFormulario(v);
}

}  // namespace

// A misspelt name raises no error: it yields 1 and 1, and SecuenciaCarga then opens the window
// maximized.
Divisores DivisoresDe(const QString& ventana) { return tablaDivisores().value(ventana, Divisores{}); }

// The result is in the unit of the screen size passed in. For 15360 by 11520 with alto 1.2 and
// ancho 1.5 it is 10240 wide and 9600 high. Neither divisor may be zero.
QSizeF TamanoTrabajo(QSizeF pantalla, Divisores d) {
  return QSizeF(pantalla.width() / d.ancho, pantalla.height() / d.alto);
}

// A space of 1024 - 801 = 223 gives 111. A window larger than the screen gives a negative
// position: 768 - 801 = -33 becomes -16, so it overhangs on both sides.
int PosicionCentrada(double pantalla, double ventana) {
  // Rounded to a whole twip, then halved toward zero.
  return static_cast<int>(std::nearbyint(pantalla - ventana)) / 2;
}

QSizeF PantallaEnTwips() { return pantallaPixeles() * kTwipsPorPixel; }

void SimulaPantalla(QSize pixeles) { pantalla::simulaPantalla(pixeles); }

void SecuenciaCarga(QWidget* ventana, Tamano tamano) {
  switch (tamano) {
    // A window missing from the table gets 1 and 1 here, the same as PantallaCompleta.
    case Tamano::SegunVentana:
      return carga(ventana, DivisoresDe(ventana->objectName()));
    case Tamano::PantallaCompleta:
      return carga(ventana, Divisores{1, 1});
    case Tamano::MitadPantalla:
      return carga(ventana, Divisores{2, 2});
    case Tamano::Diseno:
      return carga(ventana, std::nullopt);
  }
}

void SecuenciaCarga(QWidget* ventana, Divisores divisores) { carga(ventana, divisores); }

// The icon comes first, and if it cannot be read the logo is not tried. Labels are taken in order,
// so imgLogoC is filled only in a window that also has imgLogo.
void ColocaIconoYLogo(QWidget* ventana) {
  const QImage icono = imagen::Imagen(archivos::ruta(kIcono), QSize(256, 256));
  if (icono.isNull()) return;
  ventana->setWindowIcon(QIcon(QPixmap::fromImage(icono)));
  for (const char* nombre : {"imgLogo", "imgLogoC"}) {
    auto* logo = qobject_cast<QLabel*>(BuscaControl(ventana, QString::fromLatin1(nombre)));
    if (!logo) return;
    int ancho = -1, alto = -1;
    // An unreadable logo must not stop the window from loading, so the error ends the decoration
    // here and carga goes on.
    try {
      ponImagen(logo, CargaImagen(archivos::ruta(kLogo), ancho, alto, 0, false));
    } catch (const ErrorImagen&) {
      return;
    }
  }
}

void GuardaGeometriaControles(QWidget* ventana, Divisores d) {
  const QVariant alto = ventana->property("altoDiseno");
  const QVariant ancho = ventana->property("anchoDiseno");
  // Both properties are needed; with just one set, both measures come from the reference screen.
  // For divisors of 2 that is 512 by 384 pixels, converted to twips.
  if (alto.isValid() && ancho.isValid()) {
    altoDisenoFormulario = alto.toInt();
    anchoDisenoFormulario = ancho.toInt();
  } else {
    const QSizeF diseno = TamanoTrabajo(QSizeF(kAnchoReferencia, kAltoReferencia) * kTwipsPorPixel, d);
    altoDisenoFormulario = qRound(diseno.height());
    anchoDisenoFormulario = qRound(diseno.width());
  }
}

// The screen's own origin is added, so the window lands on that screen even when it does not start
// at 0: at x 1920, 1024 wide, a 512 wide window goes to 1920 + 256 = 2176.
void CentraFormulario(QWidget* ventana) {
  const QRect pantalla = geometriaPantalla();
  ventana->move(pantalla.x() + PosicionCentrada(pantalla.width(), ventana->width()),
                pantalla.y() + PosicionCentrada(pantalla.height(), ventana->height()));
}

// The working size must be set before the controls are rescaled to it. The design size has to be
// in place already, as it is when carga calls this.
void FormularioMitadPantalla(QWidget* ventana) {
  ponTamanoTrabajo(ventana, TamanoTrabajo(PantallaEnTwips(), Divisores{2, 2}));
  RedimensionaControles(ventana);
}

// Looks at top-level widgets alone, so a window embedded in another one is not found.
bool EstaFormularioCargado(const QString& nombre) {
  const auto ventanas = QApplication::topLevelWidgets();
  return std::any_of(ventanas.begin(), ventanas.end(), [&](QWidget* w) { return w->objectName() == nombre; });
}

void InstalaImagenes() {
  QDir().mkpath(archivos::ruta(QStringLiteral("img")));
  for (const QString& relativa : {kIcono, kLogo}) {
    const QString destino = archivos::ruta(relativa);
    // A file already in the folder is kept, so an image replaced there by hand survives the next
    // start.
    if (QFile::exists(destino)) continue;
    const QString origen = QStringLiteral(":/") + relativa;
    // Files copied out of Qt resources arrive read-only, so the owner is given write permission. A
    // failed copy is passed over, and the start-up continues.
    if (QFile::copy(origen, destino))
      QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  }
}

void NoDisponible(const QString& opcion) { forms::noDisponible(opcion); }

}  // namespace ui
