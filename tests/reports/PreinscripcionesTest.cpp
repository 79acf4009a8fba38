// The outside registry's pre-registrations read through ODBC from an SQLite
// file behind its own driver configuration, the connection text and the
// report window's messages.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "platform/Formularios.h"
#include "reports/Preinscripciones.h"
#include "reports/Ventanas.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"
#include "ui/VisorInforme.h"

namespace prueba {
namespace {

namespace pre = reports::preinscripciones;

// Builds a small registry in an SQLite file, reaches it through ODBC and checks the rows read, the
// report made from them and what the window says when it cannot connect. The function returns the
// first SQLite ODBC driver found among the usual library folders, or an empty text, and then SetUp
// skips the test. Otherwise SetUp writes a private driver configuration, fills the file through
// Qt's own SQLite driver and leaves in conexion the data the tests read with. The connection text
// is checked apart, without a driver or a database.
QString controladorSqlite() {
  for (const char* r : {"/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so", "/usr/lib/aarch64-linux-gnu/odbc/libsqlite3odbc.so",
                        "/usr/lib/odbc/libsqlite3odbc.so", "/usr/local/lib/libsqlite3odbc.so"})
    if (QFile::exists(QString::fromLatin1(r))) return QString::fromLatin1(r);
  return {};
}

// Run one by one in this order, each table before its rows. Of the six pre-registrations two must
// come out: animal 100, written twice, and animal 101. The others fall away for an animal id of 0,
// a request id of 0 and, for animal 103, request 3, whose solicitud is 0. Veterinarian 1 has two
// zones, which must not double a row either.
const char* const kRegistro[] = {
    "CREATE TABLE T_Preinscripciones (idEjemplar INTEGER, idEjemplarSolicitud INTEGER, Fecha TIMESTAMP, "
    "idVeterinario INTEGER, Microchip TEXT, Cabeza TEXT, Extrem TEXT, Cuerpo TEXT, Cicatrices TEXT, codCapa TEXT)",
    "CREATE TABLE T_Veterinarios (idVeterinario INTEGER, Nombre TEXT)",
    "CREATE TABLE T_EjemplaresSolicitudes (idEjemplarSolicitud INTEGER, idSolicitud INTEGER)",
    "CREATE TABLE T_SolicitudesServicios (idSolicitudServicio INTEGER, idPago INTEGER, codigoganaderia TEXT, "
    "solicitud INTEGER)",
    "CREATE TABLE T_Pagos (idPagos INTEGER, codGanadero TEXT, Fecha TIMESTAMP, numEjemplares INTEGER, Importe DOUBLE, "
    "idTransaccion TEXT)",
    "CREATE TABLE T_Ganaderias (codigo TEXT, nombreganaderia TEXT)",
    "CREATE TABLE T_Logs (Id INTEGER, Fecha TIMESTAMP, login INTEGER, Tabla TEXT, TipoOperacion TEXT, Texto TEXT)",
    "CREATE TABLE T_Usuarios (idusuario INTEGER, usuario TEXT, idveterinario INTEGER, idgrupo INTEGER)",
    "CREATE TABLE T_ZonasVeterinarios (idVeterinario INTEGER, idZona INTEGER)",
    "CREATE TABLE T_Zonas (idZona INTEGER, Zona TEXT)",
    "CREATE TABLE T_Grupos (idgrupo INTEGER, grupo TEXT)",
    "CREATE TABLE T_Ejemplares (idejemplar INTEGER, Codigo TEXT, Nombre TEXT, sexo TEXT, fechanto DATE, "
    "CodPadre TEXT, CodMadre TEXT)",
    "CREATE TABLE T_Capas (CodCapa TEXT, descripcion TEXT)",
    "CREATE TABLE T_datosLaboratorioOK (idSolicitud INTEGER, dictamen TEXT)",
    "CREATE TABLE T_TiposDictamenes (codDictamen TEXT, Dictamen TEXT)",
    // Requests: 1 paid over the internet, 2 without payment, 3 not a request.
    "INSERT INTO T_SolicitudesServicios VALUES (1, 1, 'B02', 1), (2, NULL, 'A01', 1), (3, NULL, 'C03', 0)",
    "INSERT INTO T_EjemplaresSolicitudes VALUES (10, 1), (11, 2), (12, 3)",
    "INSERT INTO T_Preinscripciones VALUES "
    "(100, 10, '2024-03-01 00:00:00', 1, 'CHIP1', 'Cabeza1', 'Extrem1', 'Cuerpo1', 'Cic1', 'NE'), "
    "(100, 10, '2024-03-01 00:00:00', 1, 'CHIP1', 'Cabeza1', 'Extrem1', 'Cuerpo1', 'Cic1', 'NE'), "
    "(101, 11, '2024-03-02 00:00:00', 1, 'CHIP2', NULL, NULL, NULL, NULL, NULL), "
    "(0, 10, '2024-03-03 00:00:00', 1, 'CERO', NULL, NULL, NULL, NULL, 'NE'), "
    "(102, 0, '2024-03-03 00:00:00', 1, 'CERO', NULL, NULL, NULL, NULL, 'NE'), "
    "(103, 12, '2024-03-03 00:00:00', 1, 'NOSOL', NULL, NULL, NULL, NULL, 'NE')",
    "INSERT INTO T_Veterinarios VALUES (1, 'Dr. Ruiz')",
    "INSERT INTO T_Pagos VALUES (1, 'G1', '2024-02-01 10:30:00', 3, 45.5, 'TX9')",
    "INSERT INTO T_Ganaderias VALUES ('G1', 'Los Pinos')",
    "INSERT INTO T_Logs VALUES (10, '2024-03-05 00:00:00', 5, 'T_EjemplaresSolicitudes', 'Etiqueta (Impresa)', NULL), "
    "(10, '2024-03-01 09:15:00', 5, 'T_Preinscripciones', 'Alta', 'Nueva Preinscripcion'), "
    "(11, '2024-03-06 00:00:00', 5, 'T_EjemplaresSolicitudes', 'Etiqueta', NULL)",
    "INSERT INTO T_Usuarios VALUES (5, 'pepe', 1, 2)",
    "INSERT INTO T_ZonasVeterinarios VALUES (1, 7), (1, 8)",
    "INSERT INTO T_Zonas VALUES (7, 'Norte'), (8, 'Sur')",
    "INSERT INTO T_Grupos VALUES (2, 'Inspección')",
    "INSERT INTO T_Ejemplares VALUES (100, 'E100', 'Lucero', 'M', '2022-01-15', 'P1', 'M1'), "
    "(101, 'E101', 'Sin Padre', 'H', '2021-05-02', NULL, 'M1'), (200, 'P1', 'Padre1', 'M', NULL, NULL, NULL), "
    "(201, 'M1', 'Madre1', 'H', NULL, NULL, NULL)",
    "INSERT INTO T_Capas VALUES ('NE', 'Negro')",
    "INSERT INTO T_datosLaboratorioOK VALUES (10, 'C')",
    "INSERT INTO T_TiposDictamenes VALUES ('C', 'Compatible')",
};

// Each test gets its own temporary folder with the configuration and the database, removed when
// the object is destroyed.
class Preinscripciones : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  pre::Conexion conexion;

  void SetUp() override {
    const QString so = controladorSqlite();
    // Both halves are needed: the driver library for the ODBC manager and Qt's QODBC plugin. A
    // skip in SetUp also keeps the test body from running.
    if (so.isEmpty() || !QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")))
      GTEST_SKIP() << "Falta el controlador ODBC de SQLite (libsqliteodbc) o el de Qt (libqt6sql6-odbc).";
    QFile ini(dir.filePath("odbcinst.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The section name is the driver name that the connection text asks for, so it has to match
    // conexion.controlador below.
    ini.write(QStringLiteral("[Registro Prueba]\nDriver=%1\n").arg(so).toUtf8());
    ini.close();
    // An empty list of data sources, so that those of the user running the tests play no part.
    QFile vacio(dir.filePath("odbc.ini"));
    ASSERT_TRUE(vacio.open(QIODevice::WriteOnly));
    vacio.close();
    // ODBCSYSINI takes the folder that holds odbcinst.ini, while ODBCINI takes the path of a file.
    // Both must be set before the first ODBC connection, as the manager looks them up when it
    // connects.
    qputenv("ODBCSYSINI", dir.path().toLocal8Bit());
    qputenv("ODBCINI", dir.filePath("odbc.ini").toLocal8Bit());
    {
      // Connection and query live in this inner block so that both are destroyed before
      // removeDatabase; Qt complains of a connection still in use if a copy remains.
      QSqlDatabase bd = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("registro-prueba"));
      bd.setDatabaseName(dir.filePath("registro.db"));
      ASSERT_TRUE(bd.open());
      QSqlQuery q(bd);
      for (const char* s : kRegistro) ASSERT_TRUE(q.exec(QString::fromUtf8(s))) << s;
      bd.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("registro-prueba"));
    conexion.controlador = QStringLiteral("Registro Prueba");
    conexion.baseDatos = dir.filePath("registro.db");
    conexion.usuario = QStringLiteral("lector");
    // The brace and the semicolon are there on purpose: either would cut the connection text short
    // if the password went in unquoted.
    conexion.clave = QStringLiteral("Clave}secreta;x");
  }
};

// Braces appear only where a value needs them: the driver, server and database go bare, the user
// with a semicolon and the password with a brace do not. Inside braces a closing brace is doubled,
// so a}b becomes {a}}b}. The DATABASE=otra inside the user name thus stays part of the name and
// does not choose another database.
TEST(ConexionRegistro, CadaValorVaEntreLlaves) {
  pre::Conexion c;
  c.controlador = QStringLiteral("FreeTDS");
  c.servidor = QStringLiteral("srv\\INST");
  c.baseDatos = QStringLiteral("Registro");
  c.usuario = QStringLiteral("ana;DATABASE=otra");
  c.clave = QStringLiteral("a}b");
  EXPECT_EQ(pre::CadenaConexion(c),
            QStringLiteral("DRIVER=FreeTDS;SERVER=srv\\INST;DATABASE=Registro;UID={ana;DATABASE=otra};PWD={a}}b};"));
  // Fields left empty give no key at all, and a leading blank is enough to call for braces: " x"
  // becomes { x}.
  pre::Conexion dsn;
  dsn.origen = QStringLiteral("Mi registro");
  dsn.clave = QStringLiteral(" x");
  EXPECT_EQ(pre::CadenaConexion(dsn), QStringLiteral("DSN=Mi registro;PWD={ x};"));
}

TEST_F(Preinscripciones, LeeLasPreinscripcionesConSusDetalles) {
  const QVector<pre::Preinscripcion> r = pre::Lee(conexion);
  // Fatal, because the two positions are read directly below.
  ASSERT_EQ(r.size(), 2);  // ids 0 and non-requests left out, the duplicate once
  // Ordered by herd code: A01 first.
  const pre::Preinscripcion& sinPago = r[0];
  EXPECT_EQ(sinPago.idEjemplarSolicitud, 11);
  EXPECT_EQ(sinPago.codigoGanaderia, "A01");
  // Its request 2 has a NULL payment, which reads as paid at the cash machine; the payment texts
  // stay empty instead of dropping the row.
  EXPECT_EQ(sinPago.medioPago, "Cajero");
  EXPECT_EQ(sinPago.ganaderoPago, "");
  EXPECT_EQ(sinPago.importePago, "");
  EXPECT_EQ(sinPago.fechaEtiqueta, "");  // logged, but not as a printed label
  // No coat and no sire code: the animal still shows.
  EXPECT_EQ(sinPago.nombreAnimal, "Sin Padre");
  EXPECT_EQ(sinPago.nacimientoAnimal, "02/05/2021");
  EXPECT_EQ(sinPago.capaAnimal, "");
  EXPECT_EQ(sinPago.padreAnimal, "");
  // Name and code are joined by three blanks. The dam M1 is found by her code among the animals,
  // even though the sire's code is NULL.
  EXPECT_EQ(sinPago.madreAnimal, "Madre1   M1");
  EXPECT_EQ(sinPago.microchipAnimal, "CHIP2");

  const pre::Preinscripcion& p = r[1];
  EXPECT_EQ(p.idEjemplarSolicitud, 10);
  EXPECT_EQ(p.veterinario, "Dr. Ruiz");
  EXPECT_EQ(p.ganaderoPago, "G1   Los Pinos");
  EXPECT_EQ(p.fechaPago, "01/02/2024 10:30:00");
  EXPECT_EQ(p.medioPago, "Internet");
  EXPECT_EQ(p.numEjemplaresPago, "3");
  // 45.5 in the table is shown with a decimal comma.
  EXPECT_EQ(p.importePago, "45,5");
  EXPECT_EQ(p.fechaEtiqueta, "05/03/2024");  // blanks inside the operation still match
  // The label's log row names user 5, pepe, but what is shown is the name of the veterinarian tied
  // to that user.
  EXPECT_EQ(p.usuarioEtiqueta, "Dr. Ruiz");
  // The veterinarian belongs to Norte and Sur and no order is promised between them, so either is
  // right.
  EXPECT_TRUE(p.zonaEtiqueta == "Norte" || p.zonaEtiqueta == "Sur") << p.zonaEtiqueta.toStdString();
  EXPECT_EQ(p.grupoEtiqueta, "Inspección");
  EXPECT_EQ(p.nombreAnimal, "Lucero");
  EXPECT_EQ(p.padreAnimal, "Padre1   P1");
  EXPECT_EQ(p.capaAnimal, "Negro");
  EXPECT_EQ(p.dictamenLaboratorio, "Compatible");
  // This moment comes from the log row of the Alta, at 09:15; the pre-registration's own date has
  // no time of day.
  EXPECT_EQ(p.fechaPreinscripcion, "01/03/2024 09:15:00");
  EXPECT_EQ(p.cabezaAnimal, "Cabeza1");

  // The report must carry both animals, including the one without coat, sire or payment.
  const QString texto = pre::Informe(r).texto(0);
  EXPECT_TRUE(texto.contains("Lucero") && texto.contains("Sin Padre") && texto.contains("Cajero"));
}

TEST_F(Preinscripciones, VentanaMuestraElInformeOElMotivoSinLaClave) {
  Carpeta carpeta;
  GuionDialogos guion;
  reports::RegistraVentanas();
  pre::Conexion malo = conexion;
  // The folder does not exist, so SQLite cannot create the file and the connection has to fail.
  malo.baseDatos = dir.filePath("no-existe/registro.db");
  pre::GuardaConexion(carpeta.bd(), malo);
  // The password is not kept as plain text in the table.
  EXPECT_FALSE(carpeta.bd().scalar("SELECT clave FROM T_REGISTRO_EXTERNO").toString().contains("secreta"));
  {
    QPointer<QWidget> w = forms::crea(QStringLiteral("frmInformeVaresco"));
    ASSERT_TRUE(w);
    w->show();
    // The message and the closing are looked for only after the event loop has run, in case the
    // window leaves either to a queued event.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const QString msg = guion->ultimo();
    EXPECT_TRUE(msg.startsWith("No se ha podido conectar")) << msg.toStdString();
    EXPECT_FALSE(msg.contains("secreta")) << msg.toStdString();
    // The window goes away after the message; a QPointer is used because closing may delete it.
    EXPECT_TRUE(w.isNull() || !w->isVisible());
  }
  pre::GuardaConexion(carpeta.bd(), conexion);
  // The stored password reads back whole, brace and semicolon included.
  EXPECT_EQ(pre::LeeConexion(carpeta.bd()).clave, conexion.clave);
  auto* v = static_cast<VisorInforme*>(forms::crea(QStringLiteral("frmInformeVaresco")));
  v->show();
  // No events are processed between show and this line: the report has to be complete when show
  // returns.
  EXPECT_TRUE(v->documento().texto(0).contains("Lucero"));
  // Its one save is "&Guardar para PDF": no Word nor Excel button.
  for (const char* b : {"cmdWord", "cmdExcel", "cmdPdf"}) {
    auto* boton = v->findChild<QWidget*>(b);
    // An absent button and a hidden one both pass. Object names are case-sensitive, so cmdPdf here
    // is not the cmdPDF looked for next.
    EXPECT_TRUE(boton == nullptr || !boton->isVisibleTo(v)) << b;
  }
  auto* pdf = v->findChild<QPushButton*>("cmdPDF");
  ASSERT_NE(pdf, nullptr);
  EXPECT_TRUE(pdf->isVisibleTo(v));
  EXPECT_EQ(pdf->text(), "&Guardar para PDF");
  v->close();
  cierraVentanas();
}

}  // namespace
}  // namespace prueba
