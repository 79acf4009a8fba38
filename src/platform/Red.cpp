/*
 * Sends one echo request to an IPv4 address and reports the outcome as a status code plus a filled
 * RespuestaEco. On Windows the system's ICMP calls do the work. Elsewhere HacePing tries an ICMP
 * datagram socket and, only when none can be opened, a TCP connection to port 80. Either way the
 * wait is limited by kEsperaMs, and system errors become status codes through EstadoDeError.
 */
#include "platform/Red.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <optional>

#ifdef _WIN32
// winsock2 must come before the ICMP headers.
// clang-format off
#include <winsock2.h>
#include <ws2tcpip.h>
#include <iphlpapi.h>
#include <icmpapi.h>
// clang-format on
#else
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace red {

namespace {

constexpr int kEsperaMs = 1000;
const QByteArray kDatos("hello");

// The address as inet_addr reads it; 0 when it is not valid.
quint32 direccionDe(const QString& texto) {
  const QByteArray a = texto.toLatin1();
  const quint32 d = inet_addr(a.constData());
  return d == INADDR_NONE ? 0 : d;
}

}  // namespace

#ifdef _WIN32

bool IniciaSockets() {
  // Each successful start needs its own WSACleanup, which TerminaSockets gives.
  WSADATA datos;
  return WSAStartup(MAKEWORD(1, 1), &datos) == 0;
}

void TerminaSockets() { WSACleanup(); }

qint32 EstadoDeError(int) { return kFalloGeneral; }

qint32 HacePing(const QString& direccion, RespuestaEco& respuesta) {
  const quint32 destino = direccionDe(direccion);
  if (destino == 0) return kPingDireccionNoValida;
  HANDLE h = IcmpCreateFile();
  if (h == INVALID_HANDLE_VALUE) return kPingDireccionNoValida;
  char buffer[280] = {};
  // A copy, because IcmpSendEcho takes a pointer to non-const data.
  QByteArray datos = kDatos;
  IcmpSendEcho(h, destino, datos.data(), static_cast<WORD>(datos.size()), nullptr, buffer, sizeof buffer, kEsperaMs);
  const auto* r = reinterpret_cast<const ICMP_ECHO_REPLY*>(buffer);
  respuesta.direccion = r->Address;
  respuesta.estado = static_cast<qint32>(r->Status);
  respuesta.tiempoIdaVuelta = r->RoundTripTime;
  respuesta.tamanoDatos = r->DataSize;
  // The reply's data pointer leads into the local buffer, so the bytes are copied out before
  // returning.
  respuesta.datos =
      r->Status == 0 && r->Data ? QByteArray(static_cast<const char*>(r->Data), r->DataSize) : QByteArray();
  IcmpCloseHandle(h);
  return respuesta.estado;
}

#else

namespace {

using Reloj = std::chrono::steady_clock;

int msDesde(Reloj::time_point inicio) {
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(Reloj::now() - inicio).count());
}

// The Internet checksum: big-endian 16-bit words are added, an odd last byte counts as the high
// half of a word, carries are folded back in and the result is inverted. For the packet of
// pingIcmp the words add up to 0x14BD2, which folds to 0x4BD3 and inverts to 0xB42C.
quint16 sumaControl(const unsigned char* p, size_t n) {
  quint32 s = 0;
  for (size_t i = 0; i + 1 < n; i += 2) s += (p[i] << 8) | p[i + 1];
  if (n % 2) s += p[n - 1] << 8;
  while (s >> 16) s = (s & 0xFFFF) + (s >> 16);
  return static_cast<quint16>(~s);
}

// An echo request through an ICMP datagram socket. Nothing when the system
// does not allow such sockets.
std::optional<qint32> pingIcmp(quint32 destino, RespuestaEco& respuesta) {
  const int s = ::socket(AF_INET, SOCK_DGRAM, IPPROTO_ICMP);
  if (s < 0) return std::nullopt;
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = destino;
  // Type 8 (echo request), code 0, checksum, identifier 0, sequence 1. The 5 is the length of
  // kDatos and must change with it, or the copy below would not fit.
  unsigned char paquete[8 + 5] = {8, 0, 0, 0, 0, 0, 0, 1};
  std::memcpy(paquete + 8, kDatos.constData(), kDatos.size());
  // Taken while the checksum bytes are still 0, as the sum requires; they are filled in
  // afterwards, high byte first.
  const quint16 suma = sumaControl(paquete, sizeof paquete);
  paquete[2] = static_cast<unsigned char>(suma >> 8);
  paquete[3] = static_cast<unsigned char>(suma & 0xFF);
  const auto inicio = Reloj::now();
  if (::sendto(s, paquete, sizeof paquete, 0, reinterpret_cast<sockaddr*>(&a), sizeof a) < 0) {
    // Saved first, since close may overwrite errno.
    const int e = errno;
    ::close(s);
    return EstadoDeError(e);
  }
  qint32 estado = kTiempoAgotado;
  for (;;) {
    // Recomputed on every turn, so unrelated packets and interrupted waits cannot stretch the
    // total: after 300 ms, 700 are left.
    const int queda = kEsperaMs - msDesde(inicio);
    if (queda <= 0) break;
    pollfd p{s, POLLIN, 0};
    const int listo = ::poll(&p, 1, queda);
    if (listo < 0 && errno == EINTR) continue;
    // A timeout and a failed poll both end here, with estado still kTiempoAgotado.
    if (listo <= 0) break;
    unsigned char r[280];
    sockaddr_in de{};
    socklen_t lde = sizeof de;
    const ssize_t n = ::recvfrom(s, r, sizeof r, 0, reinterpret_cast<sockaddr*>(&de), &lde);
    if (n < 0) {
      estado = EstadoDeError(errno);
      break;
    }
    // The reply's ICMP header: type 0 echo reply, sequence 1.
    if (n < 8 || r[0] != 0 || r[6] != 0 || r[7] != 1) continue;
    estado = kPingCorrecto;
    respuesta.direccion = de.sin_addr.s_addr;
    respuesta.tiempoIdaVuelta = static_cast<quint32>(msDesde(inicio));
    // What follows the 8 header bytes is the echoed data; the check above ensures n - 8 is not
    // negative.
    respuesta.datos = QByteArray(reinterpret_cast<const char*>(r + 8), static_cast<int>(n - 8));
    respuesta.tamanoDatos = static_cast<quint16>(respuesta.datos.size());
    break;
  }
  ::close(s);
  return estado;
}

// A connection attempt to the web port: an acceptance or a refusal is an
// answer.
std::optional<qint32> conexionTcp(quint32 destino, RespuestaEco& respuesta) {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  if (s < 0) return std::nullopt;
  ::fcntl(s, F_SETFL, ::fcntl(s, F_GETFL, 0) | O_NONBLOCK);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(80);
  a.sin_addr.s_addr = destino;
  const auto inicio = Reloj::now();
  int error = 0;
  if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) < 0) {
    error = errno;
    // The socket is non-blocking, so a connection under way reports EINPROGRESS; it becomes
    // writable once the attempt has succeeded or failed.
    if (error == EINPROGRESS) {
      pollfd p{s, POLLOUT, 0};
      int listo;
      do {
        // Held at 0 or more because a negative timeout would make poll wait without end.
        listo = ::poll(&p, 1, std::max(0, kEsperaMs - msDesde(inicio)));
      } while (listo < 0 && errno == EINTR);
      if (listo == 0) {
        ::close(s);
        return kTiempoAgotado;
      }
      socklen_t l = sizeof error;
      // SO_ERROR replaces EINPROGRESS with the attempt's final result, 0 when connected.
      if (listo < 0 || ::getsockopt(s, SOL_SOCKET, SO_ERROR, &error, &l) < 0) error = errno;
    }
  }
  ::close(s);
  // A refusal passes as success because the host itself had to answer; no data is echoed, so
  // respuesta.datos stays empty.
  if (error != 0 && error != ECONNREFUSED) return EstadoDeError(error);
  respuesta.direccion = destino;
  respuesta.tiempoIdaVuelta = static_cast<quint32>(msDesde(inicio));
  return kPingCorrecto;
}

}  // namespace

bool IniciaSockets() { return true; }

void TerminaSockets() {}

qint32 EstadoDeError(int error) {
  switch (error) {
    case ENETUNREACH:
    case ENETDOWN:
      return kRedInalcanzable;
    case EHOSTUNREACH:
    case EHOSTDOWN:
      return kHostInalcanzable;
    case ETIMEDOUT:
      return kTiempoAgotado;
    default:
      return kFalloGeneral;
  }
}

qint32 HacePing(const QString& direccion, RespuestaEco& respuesta) {
  const quint32 destino = direccionDe(direccion);
  if (destino == 0) return kPingDireccionNoValida;
  // Cleared only after the address is accepted: an invalid one leaves the caller's earlier answer
  // untouched.
  respuesta = RespuestaEco{};
  std::optional<qint32> estado = pingIcmp(destino, respuesta);
  // Only a missing ICMP socket leads here; a timeout or network error from pingIcmp is already a
  // final status.
  if (!estado) estado = conexionTcp(destino, respuesta);
  if (!estado) return kPingDireccionNoValida;
  respuesta.estado = *estado;
  return *estado;
}

#endif

}  // namespace red
