// The reachability test: addresses that are not dotted IPv4 fail at once;
// this machine answers.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <cerrno>

#include "platform/Red.h"

namespace {

// Checks that red::HacePing returns -1 promptly for unusable addresses and 0 with a filled reply
// for loopback, and that system errors map to the expected states. The tests that ping do so
// between IniciaSockets and TerminaSockets.
TEST(Red, DireccionesNoValidasDanMenosUno) {
  ASSERT_TRUE(red::IniciaSockets());
  for (const char* d : {"", "localhost", "ferrumba.example", "0.0.0.0", "255.255.255.255", "1.2.3.4.5"}) {
    red::RespuestaEco r;
    QElapsedTimer reloj;
    reloj.start();
    EXPECT_EQ(red::HacePing(QString::fromLatin1(d), r), -1) << d;
    EXPECT_LT(reloj.elapsed(), 500) << "no name lookup, no wait: " << d;
  }
  red::TerminaSockets();
}

TEST(Red, EstaMaquinaContesta) {
  ASSERT_TRUE(red::IniciaSockets());
  red::RespuestaEco r;
  EXPECT_EQ(red::HacePing("127.0.0.1", r), 0);
  EXPECT_EQ(r.estado, 0);
  EXPECT_EQ(r.direccion, 0x0100007Fu);
  EXPECT_LE(r.tiempoIdaVuelta, 1000u);
  // An empty payload is accepted; one that is present must match.
  if (!r.datos.isEmpty()) {
    EXPECT_EQ(r.datos, "hello");
  }
  red::TerminaSockets();
}

TEST(Red, ErroresDelSistemaComoEstado) {
#ifndef _WIN32
  EXPECT_EQ(red::EstadoDeError(ENETUNREACH), red::kRedInalcanzable);
  EXPECT_EQ(red::EstadoDeError(EHOSTUNREACH), red::kHostInalcanzable);
  EXPECT_EQ(red::EstadoDeError(ETIMEDOUT), 11010);
  EXPECT_EQ(red::EstadoDeError(EACCES), red::kFalloGeneral);
#endif
}

}  // namespace
