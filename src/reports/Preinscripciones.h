#pragma once
// The pre-registrations kept in the outside animal registry's database, read
// through ODBC (only read), and their report with payment, label and
// laboratory data.

#include <QString>
#include <QVector>
#include <functional>

#include "platform/Informe.h"

namespace db {
class Database;
}

namespace reports::preinscripciones {

// How to reach the registry: an ODBC driver (with server and database) or a
// data source name, a user and a password. The password is kept encrypted.
struct Conexion {
  QString controlador;  // ODBC driver name, e.g. "FreeTDS"; "" uses origen
  QString origen;       // ODBC data source name (DSN)
  QString servidor;
  QString baseDatos;
  QString usuario;
  QString clave;
};

// The settings stored in the program's database (empty when never saved).
Conexion LeeConexion(db::Database& bd);
// Stores them, the password encrypted. Throws db::Error, or
// std::runtime_error when the password cannot be encrypted.
void GuardaConexion(db::Database& bd, const Conexion& c);

// The ODBC connection text. A value that holds a separator, a brace or
// blanks at its ends goes in braces (a "}" doubled), so that no value can
// add or change a keyword.
QString CadenaConexion(const Conexion& c);

// One pre-registration with every text the report prints.
struct Preinscripcion {
  qint64 idEjemplar = 0;
  qint64 idEjemplarSolicitud = 0;
  QString fecha, idVeterinario, veterinario, codigoGanaderia;
  QString ganaderoPago, fechaPago, medioPago, numEjemplaresPago, importePago;
  QString fechaEtiqueta, usuarioEtiqueta, zonaEtiqueta, grupoEtiqueta;
  QString nombreAnimal, nacimientoAnimal, sexoAnimal, codigoAnimal, padreAnimal, madreAnimal, microchipAnimal,
      capaAnimal, fechaPreinscripcion, dictamenLaboratorio, cabezaAnimal, extremidadesAnimal, cuerpoAnimal,
      cicatricesAnimal;
};

// Reads every pre-registration of the report with its details, in the
// registry's herd code order. seguir() is asked between records (it may
// throw to stop). Throws std::runtime_error with a Spanish message naming
// the cause (never the password) when the registry cannot be read. Runs on
// the calling thread with its own connection.
QVector<Preinscripcion> Lee(const Conexion& c, const std::function<void(int hechos, int total)>& avance = {});

// The report of the pre-registrations.
informe::Documento Informe(const QVector<Preinscripcion>& filas);

}  // namespace reports::preinscripciones
