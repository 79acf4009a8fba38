#pragma once
// Whether a host answers within one second: one echo request (a ping) to a
// dotted IPv4 address. Where the system does not let an ordinary program
// send echo requests, a connection attempt to the host takes its place: any
// answer, even a refusal, counts as reached.

#include <QByteArray>
#include <QString>

namespace red {

// Status of an answer; other non-zero values are the system's.
constexpr qint32 kPingCorrecto = 0;
constexpr qint32 kPingDireccionNoValida = -1;
constexpr qint32 kRedInalcanzable = 11002;
constexpr qint32 kHostInalcanzable = 11003;
constexpr qint32 kTiempoAgotado = 11010;
constexpr qint32 kFalloGeneral = 11050;

struct RespuestaEco {
  quint32 direccion = 0;  // the address that answered, network order
  qint32 estado = 0;
  quint32 tiempoIdaVuelta = 0;  // milliseconds
  quint16 tamanoDatos = 0;
  QByteArray datos;
};

bool IniciaSockets();
void TerminaSockets();
// 0 when an answer came back, -1 for an address that is not dotted IPv4
// (no name is looked up) or when nothing can be sent, else the status.
qint32 HacePing(const QString& direccion, RespuestaEco& respuesta);
// The status for a failed send or connection (errno value).
qint32 EstadoDeError(int error);

}  // namespace red
