/*
 * Reads the pre-registrations from the outside registry over ODBC and lays them out as a report.
 * Lee opens one Lector for the whole run, reads the main list first, then has detalles complete
 * each record with one-row queries keyed by idEjemplarSolicitud. Apart from the two ids, values
 * become finished text as they are read, so Informe only places strings and needs no database. A
 * failed connection or query surfaces as std::runtime_error and ends the whole reading; no partial
 * list is returned.
 */
#include "reports/Preinscripciones.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <array>
#include <optional>
#include <stdexcept>

#include "platform/Db.h"
#include "platform/Numeros.h"

namespace reports::preinscripciones {

namespace {

// A value as the report prints it: Null empty, dates as dd/mm/yyyy with the
// time where there is one, numbers plainly with the Spanish decimal comma.
QString texto(const QVariant& v) {
  if (v.isNull() || !v.isValid()) return {};
  auto fechaHora = [](const QDateTime& dt) {
    QString s = dt.date().toString(QStringLiteral("dd/MM/yyyy"));
    // Midnight stands for "no time", so a plain date kept in a date-and-time column prints without
    // 00:00:00.
    if (dt.time().isValid() && dt.time() != QTime(0, 0)) s += QLatin1Char(' ') + dt.time().toString(QStringLiteral("HH:mm:ss"));
    return s;
  };
  switch (v.typeId()) {
    case QMetaType::QDate:
      return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime:
      return fechaHora(v.toDateTime());
    case QMetaType::Double:
    case QMetaType::Float:
      return numeros::EscribeCorto(v.toDouble());
    default:
      break;
  }
  // Whatever has no case above arrives here as text, including dates that come as strings. The
  // pattern is anchored at both ends, so a longer text that merely contains a date is left as it
  // is.
  const QString s = v.toString();
  static const QRegularExpression iso(QStringLiteral(R"(^\d{4}-\d{2}-\d{2}([ T]\d{2}:\d{2}(:\d{2}(\.\d+)?)?)?$)"));
  if (iso.match(s).hasMatch()) {
    // Nineteen characters cover yyyy-MM-ddTHH:mm:ss and drop any fraction: "2021-03-05
    // 14:30:00.000" prints as "05/03/2021 14:30:00".
    QDateTime dt = QDateTime::fromString(s.left(19).replace(QLatin1Char(' '), QLatin1Char('T')), Qt::ISODate);
    // When the time part is impossible but the day is real, the day alone is kept. If the day is
    // impossible too, as in 2021-13-45, the original string is returned unchanged.
    if (!dt.isValid()) dt = QDateTime(QDate::fromString(s.left(10), Qt::ISODate), QTime(0, 0));
    if (dt.isValid()) return fechaHora(dt);
  }
  return s;
}

// Relies on dd/MM/yyyy being exactly ten characters long, so the cut removes the time. A value
// that is not a date is cut to ten characters as well.
QString soloFecha(const QVariant& v) {
  const QString t = texto(v);
  return t.left(10);
}

// "a", three blanks and "b"; a alone without b; "" without a.
QString junta(const QVariant& a, const QVariant& b) {
  if (a.isNull()) return {};
  if (b.isNull()) return texto(a);
  return texto(a) + QStringLiteral("   ") + texto(b);
}

// Owns one named ODBC connection from construction to destruction. Its queries live only inside
// filas, so none is still using the connection when the destructor drops it.
class Lector {
 public:
  explicit Lector(const Conexion& c) : clave_(c.clave) {
    // Qt keeps connections in a registry by name, where adding a name again replaces the earlier
    // connection. The UUID lets several readers exist at once.
    nombre_ = QStringLiteral("registro-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QSqlDatabase bd = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), nombre_);
    if (!bd.isValid()) {
      falla(QStringLiteral("El controlador ODBC de Qt no está instalado."), {});
    }
    bd.setDatabaseName(CadenaConexion(c));
    // Asks the driver for read-only access and gives up the login after 15 seconds, so that an
    // unreachable server does not block the calling thread for long.
    bd.setConnectOptions(QStringLiteral("SQL_ATTR_ACCESS_MODE=SQL_MODE_READ_ONLY;SQL_ATTR_LOGIN_TIMEOUT=15"));
    if (!bd.open()) falla(QStringLiteral("No se ha podido conectar con la base de datos del registro"), bd.lastError().text());
  }
  // The inner block matters: removeDatabase must run when no QSqlDatabase copy of that name is
  // left, so the local handle has to go out of scope first. Passing false avoids opening the
  // connection just to close it.
  ~Lector() {
    {
      QSqlDatabase bd = QSqlDatabase::database(nombre_, false);
      if (bd.isOpen()) bd.close();
    }
    QSqlDatabase::removeDatabase(nombre_);
  }

  // The rows of a query (its id bound as an integer), each as a record.
  QVector<QSqlRecord> filas(const QString& sql, std::optional<qint64> id = {}, int maximo = -1) {
    QSqlQuery q(QSqlDatabase::database(nombre_, false));
    // The rows are read once from first to last, so the driver need not keep earlier ones. It must
    // be set before the query is executed.
    q.setForwardOnly(true);
    if (!q.prepare(sql)) falla(QStringLiteral("No se ha podido leer el registro"), q.lastError().text());
    // Bound by position to the single question mark of the detail queries; the main query has no
    // marker and passes no id.
    if (id) q.addBindValue(*id);
    if (!q.exec()) falla(QStringLiteral("No se ha podido leer el registro"), q.lastError().text());
    // The records are copied out with their values, so they outlive the query. The limit is tested
    // before next(), so with a maximum of 1 no second row is fetched; a negative maximum reads
    // them all.
    QVector<QSqlRecord> r;
    while ((maximo < 0 || r.size() < maximo) && q.next()) r.push_back(q.record());
    return r;
  }

 private:
  [[noreturn]] void falla(const QString& que, QString causa) {
    // Driver messages can quote the connection string, so the password is masked before the text
    // leaves this class. An empty password is skipped because QString::replace would match it
    // between all the characters.
    if (!clave_.isEmpty()) causa.replace(clave_, QStringLiteral("****"));
    causa = causa.trimmed();
    throw std::runtime_error((causa.isEmpty() ? que + QLatin1Char('.') : que + QStringLiteral(": ") + causa).toStdString());
  }
  QString nombre_;
  QString clave_;
};

// Looks a column up by its name or alias in the query. A name that is not in the record gives an
// invalid QVariant, which texto prints as empty, so a renamed alias blanks a field without an
// error.
QVariant campo(const QSqlRecord& r, const char* nombre) { return r.value(QString::fromLatin1(nombre)); }

// The outer joins keep a pre-registration whose veterinarian or request is missing, while EXISTS
// demands a request with solicitud = 1. Comparing the ids with <> 0 also drops null ones. The sort
// column is selected too, as many engines require with DISTINCT.
const QString kPrincipal = QStringLiteral(
    "SELECT DISTINCT T_Preinscripciones.idEjemplar, T_Preinscripciones.idEjemplarSolicitud, T_Preinscripciones.Fecha, "
    "T_Preinscripciones.idVeterinario, T_Veterinarios.Nombre, T_SolicitudesServicios.codigoganaderia "
    "FROM T_Preinscripciones LEFT JOIN T_Veterinarios ON T_Preinscripciones.idVeterinario = T_Veterinarios.idVeterinario "
    "LEFT JOIN T_EjemplaresSolicitudes ON T_EjemplaresSolicitudes.idEjemplarSolicitud = T_Preinscripciones.idEjemplarSolicitud "
    "LEFT JOIN T_SolicitudesServicios ON T_SolicitudesServicios.idSolicitudServicio = T_EjemplaresSolicitudes.idSolicitud "
    "WHERE T_Preinscripciones.idEjemplar <> 0 AND T_Preinscripciones.idEjemplarSolicitud <> 0 AND EXISTS (SELECT * "
    "FROM T_EjemplaresSolicitudes es LEFT JOIN T_SolicitudesServicios ss ON ss.idSolicitudServicio = es.idSolicitud "
    "WHERE es.idEjemplarSolicitud = T_Preinscripciones.idEjemplarSolicitud AND solicitud = 1) "
    "ORDER BY T_SolicitudesServicios.codigoganaderia");

const QString kPago = QStringLiteral(
    "SELECT T_Pagos.codGanadero, T_Ganaderias.nombreganaderia, T_Pagos.Fecha, T_Pagos.numEjemplares, T_Pagos.Importe, "
    "T_Pagos.idTransaccion FROM T_EjemplaresSolicitudes LEFT JOIN T_SolicitudesServicios ON "
    "T_EjemplaresSolicitudes.idSolicitud = T_SolicitudesServicios.idSolicitudServicio LEFT JOIN T_Pagos ON "
    "T_SolicitudesServicios.idPago = T_Pagos.idPagos LEFT JOIN T_Ganaderias ON T_Ganaderias.codigo = T_Pagos.codGanadero "
    "WHERE T_EjemplaresSolicitudes.idEjemplarSolicitud = ?");

// The printed name is the user's own login when no veterinarian is linked to it, otherwise the
// veterinarian's. Blanks are removed from the operation before comparing, so "Etiqueta (Impresa)"
// matches as well. A veterinarian with several zones yields several rows, of which detalles takes
// one.
const QString kEtiqueta = QStringLiteral(
    "SELECT T_Logs.Fecha, T_Zonas.Zona, T_Grupos.grupo, CASE WHEN T_Usuarios.idveterinario IS NULL THEN "
    "T_Usuarios.usuario ELSE T_Veterinarios.Nombre END AS nombreVet FROM T_Logs LEFT JOIN T_Usuarios ON "
    "T_Logs.login = T_Usuarios.idusuario LEFT JOIN T_Veterinarios ON T_Usuarios.idveterinario = "
    "T_Veterinarios.idVeterinario LEFT JOIN T_ZonasVeterinarios ON T_Veterinarios.idVeterinario = "
    "T_ZonasVeterinarios.idVeterinario LEFT JOIN T_Zonas ON T_ZonasVeterinarios.idZona = T_Zonas.idZona LEFT JOIN "
    "T_Grupos ON T_Grupos.idgrupo = T_Usuarios.idgrupo WHERE T_Logs.Id = ? AND T_Logs.Tabla = "
    "'T_EjemplaresSolicitudes' AND REPLACE(T_Logs.TipoOperacion, ' ', '') = 'Etiqueta(Impresa)'");

// From the pre-registration: the coat, the animal, its sire and its dam are
// each optional, so that a missing one blanks only its own texts.
const QString kAnimal = QStringLiteral(
    "SELECT E.sexo AS sexoEjemplar, E.fechanto AS Nacimiento, E.Codigo, E.CodMadre, E.CodPadre, E.Nombre, "
    "Padre.Nombre AS Padre, Madre.Nombre AS Madre, P.Microchip, P.Cabeza, P.Extrem, P.Cuerpo, P.Cicatrices, "
    "C.descripcion, D.Dictamen FROM T_Preinscripciones P LEFT JOIN T_Capas C ON C.CodCapa = P.codCapa "
    "LEFT JOIN T_datosLaboratorioOK L ON P.idEjemplarSolicitud = L.idSolicitud LEFT JOIN T_TiposDictamenes D ON "
    "L.dictamen = D.codDictamen LEFT JOIN T_Ejemplares E ON P.idEjemplar = E.idejemplar LEFT JOIN T_Ejemplares Padre "
    "ON Padre.Codigo = E.CodPadre LEFT JOIN T_Ejemplares Madre ON Madre.Codigo = E.CodMadre "
    "WHERE P.idEjemplarSolicitud = ?");

const QString kAlta = QStringLiteral(
    "SELECT T_Logs.Fecha FROM T_Logs WHERE T_Logs.Texto = 'Nueva Preinscripcion' AND T_Logs.Id = ?");

// Fills the second part of a record whose idEjemplarSolicitud is already set. Each query is
// limited to one row, and one without rows leaves its fields empty.
void detalles(Lector& l, Preinscripcion& p) {
  const qint64 id = p.idEjemplarSolicitud;
  const auto pago = l.filas(kPago, id, 1);
  if (!pago.isEmpty()) {
    const QSqlRecord& r = pago.front();
    p.ganaderoPago = junta(campo(r, "codGanadero"), campo(r, "nombreganaderia"));
    p.fechaPago = texto(campo(r, "Fecha"));
    p.medioPago = campo(r, "idTransaccion").isNull() ? QStringLiteral("Cajero") : QStringLiteral("Internet");
    p.numEjemplaresPago = texto(campo(r, "numEjemplares"));
    p.importePago = texto(campo(r, "Importe"));
  }
  const auto etiqueta = l.filas(kEtiqueta, id, 1);
  if (!etiqueta.isEmpty()) {
    const QSqlRecord& r = etiqueta.front();
    p.fechaEtiqueta = texto(campo(r, "Fecha"));
    p.usuarioEtiqueta = texto(campo(r, "nombreVet"));
    p.zonaEtiqueta = texto(campo(r, "Zona"));
    p.grupoEtiqueta = texto(campo(r, "grupo"));
  }
  const auto animal = l.filas(kAnimal, id, 1);
  // Without a row here the function ends, so the registration date from kAlta is not looked up
  // either.
  if (animal.isEmpty()) return;
  const QSqlRecord& r = animal.front();
  p.nombreAnimal = texto(campo(r, "Nombre"));
  p.nacimientoAnimal = soloFecha(campo(r, "Nacimiento"));
  p.sexoAnimal = texto(campo(r, "sexoEjemplar"));
  p.codigoAnimal = texto(campo(r, "Codigo"));
  p.padreAnimal = junta(campo(r, "Padre"), campo(r, "CodPadre"));
  p.madreAnimal = junta(campo(r, "Madre"), campo(r, "CodMadre"));
  p.microchipAnimal = texto(campo(r, "Microchip"));
  p.capaAnimal = texto(campo(r, "descripcion"));
  const auto alta = l.filas(kAlta, id, 1);
  if (!alta.isEmpty()) p.fechaPreinscripcion = texto(alta.front().value(0));
  p.dictamenLaboratorio = texto(campo(r, "Dictamen"));
  p.cabezaAnimal = texto(campo(r, "Cabeza"));
  p.extremidadesAnimal = texto(campo(r, "Extrem"));
  p.cuerpoAnimal = texto(campo(r, "Cuerpo"));
  p.cicatricesAnimal = texto(campo(r, "Cicatrices"));
}

}  // namespace

// Needs a driver or a data source name before it tries to connect. The main list is read
// completely before any detail, so the total is known from the first progress call.
QVector<Preinscripcion> Lee(const Conexion& c, const std::function<void(int, int)>& avance) {
  if (c.controlador.isEmpty() && c.origen.isEmpty())
    throw std::runtime_error(
        "Falta configurar la conexión con la base de datos del registro (controlador ODBC u origen de datos).");
  Lector l(c);
  QVector<Preinscripcion> r;
  for (const QSqlRecord& f : l.filas(kPrincipal)) {
    Preinscripcion p;
    p.idEjemplar = campo(f, "idEjemplar").toLongLong();
    p.idEjemplarSolicitud = campo(f, "idEjemplarSolicitud").toLongLong();
    p.fecha = texto(campo(f, "Fecha"));
    p.idVeterinario = texto(campo(f, "idVeterinario"));
    p.veterinario = texto(campo(f, "Nombre"));
    p.codigoGanaderia = texto(campo(f, "codigoganaderia"));
    r.push_back(std::move(p));
  }
  for (int i = 0; i < r.size(); ++i) {
    // Called before each record with the number already done: three records give (0,3), (1,3),
    // (2,3) and, after the loop, (3,3). An exception thrown by the callback leaves through here,
    // and the Lector's destructor closes the connection.
    if (avance) avance(i, r.size());
    detalles(l, r[i]);
  }
  if (avance) avance(r.size(), r.size());
  return r;
}

// Prints each record as a block of ten lines with three cells, closed by a rule. An empty list
// still gives a document, with a notice in place of the blocks.
informe::Documento Informe(const QVector<Preinscripcion>& filas) {
  informe::Documento d(QStringLiteral("Informe de Preinscripciones"));
  const informe::Fuente normal = informe::Fuente().tam(8);
  const informe::Fuente etiqueta = normal.bold();
  // The heading draws through its own parameter and not through red, and moves y down 10 mm so
  // that the content starts below the title.
  informe::Redactor red(d, [&](informe::Redactor& r) {
    r.texto(QRectF(r.izquierda(), r.y, r.anchoUtil(), informe::mm(8)), QStringLiteral("Informe de Preinscripciones"),
            informe::Fuente().tam(14).bold(), Qt::AlignHCenter | Qt::AlignTop);
    r.y += informe::mm(10);
  });
  const double alto = informe::mm(4.2);
  const double col = red.anchoUtil() / 3;
  // The label takes its measured width in bold plus one blank, and the value gets what remains of
  // the column less a 1 mm gap. A longer label therefore leaves less room for its value.
  auto celda = [&](int columna, double y, const QString& rotulo, const QString& valor) {
    const double x = red.izquierda() + columna * col;
    const double a = informe::ancho(rotulo + QLatin1Char(' '), etiqueta);
    red.texto(QRectF(x, y, a, alto), rotulo, etiqueta);
    red.texto(QRectF(x + a, y, col - a - informe::mm(1), alto), valor, normal);
  };
  if (filas.isEmpty()) red.parrafo(QStringLiteral("No hay preinscripciones."), normal);
  for (const Preinscripcion& p : filas) {
    // A pair with an empty label is only a filler that keeps three cells in the line; the drawing
    // loop skips it.
    const QVector<std::array<std::pair<QString, QString>, 3>> lineas = {
        {{{QStringLiteral("Nombre:"), p.nombreAnimal}, {QStringLiteral("Código:"), p.codigoAnimal},
          {QStringLiteral("Ganadería:"), p.codigoGanaderia}}},
        {{{QStringLiteral("Nacimiento:"), p.nacimientoAnimal}, {QStringLiteral("Sexo:"), p.sexoAnimal},
          {QStringLiteral("Microchip:"), p.microchipAnimal}}},
        {{{QStringLiteral("Padre:"), p.padreAnimal}, {QStringLiteral("Madre:"), p.madreAnimal},
          {QStringLiteral("Capa:"), p.capaAnimal}}},
        {{{QStringLiteral("Cabeza:"), p.cabezaAnimal}, {QStringLiteral("Extremidades:"), p.extremidadesAnimal},
          {QStringLiteral("Cuerpo:"), p.cuerpoAnimal}}},
        {{{QStringLiteral("Cicatrices:"), p.cicatricesAnimal}, {QStringLiteral("Dictamen:"), p.dictamenLaboratorio},
          {QStringLiteral("Preinscripción:"), p.fechaPreinscripcion}}},
        {{{QStringLiteral("Fecha:"), p.fecha}, {QStringLiteral("Veterinario:"), p.veterinario},
          {QString(), QString()}}},
        {{{QStringLiteral("Ganadero:"), p.ganaderoPago}, {QStringLiteral("Fecha pago:"), p.fechaPago},
          {QStringLiteral("Pago:"), p.medioPago}}},
        {{{QStringLiteral("Nº ejemplares:"), p.numEjemplaresPago}, {QStringLiteral("Importe:"), p.importePago},
          {QString(), QString()}}},
        {{{QStringLiteral("Etiqueta:"), p.fechaEtiqueta}, {QStringLiteral("Impresa por:"), p.usuarioEtiqueta},
          {QStringLiteral("Zona:"), p.zonaEtiqueta}}},
        {{{QStringLiteral("Grupo:"), p.grupoEtiqueta}, {QString(), QString()}, {QString(), QString()}}},
    };
    // Asks for the room of the whole block at once: ten lines plus one for the rule, 11 × 4.2 =
    // 46.2 mm. Lines added to the table above are counted by size().
    red.asegura(alto * (lineas.size() + 1));
    for (const auto& l : lineas) {
      for (int c = 0; c < 3; ++c)
        if (!l[c].first.isEmpty()) celda(c, red.y, l[c].first, l[c].second);
      red.y += alto;
    }
    // The rule sits a third of a line below the last text, and y then moves one full line, which
    // uses up the extra line reserved above.
    red.linea(QPointF(red.izquierda(), red.y + alto / 3), QPointF(red.derecha(), red.y + alto / 3), 8);
    red.y += alto;
  }
  red.termina();
  return d;
}

}  // namespace reports::preinscripciones
