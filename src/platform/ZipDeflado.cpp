/*
 * Feeds a file to libzip as a deflate stream made by several threads. A stat, attribute or open
 * command first runs a preparation pass that records size, time, mode and the CRC of every piece.
 * Opening then starts the threads, which deflate pieces into a shared map, and each read takes
 * them from there in file order, waiting when the next one is not out yet. One mutex guards the
 * map, the counters and the stop flag, and a window keeps the threads from running far ahead of
 * the reader. Closing or freeing the source stops and joins the threads.
 */
#include "platform/ZipDeflado.h"

#include <zlib.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace comprimido {

namespace {

constexpr qint64 kPieza = qint64(1) << 20;
// Deflate matches reach back at most this far, so a longer primer would gain nothing.
constexpr qint64 kDiccionario = 32768;

std::atomic<qint64> piezaFijada{0};
std::atomic<int> hilosFijados{0};

qint64 tamanoPieza() { return piezaFijada.load() > 0 ? piezaFijada.load() : kPieza; }
int hilosMaximos() {
  if (hilosFijados.load() > 0) return hilosFijados.load();
  // hardware_concurrency() may give 0 when the count is unknown; the clamp turns that into one
  // thread.
  return std::clamp(int(std::thread::hardware_concurrency()), 1, 8);
}

// Runs trabajo(i) for every i below n on up to `hilos` threads; false from
// any call stops the others. True when every call gave true.
bool enParalelo(qint64 n, int hilos, const std::function<bool(qint64)>& trabajo) {
  std::atomic<qint64> siguiente{0};
  std::atomic<bool> bien{true};
  auto bucle = [&] {
    // The atomic increment gives each index to one thread only. The counter may run past n, which
    // just ends the loops.
    for (qint64 i; bien.load() && (i = siguiente++) < n;)
      if (!trabajo(i)) bien = false;
  };
  std::vector<std::thread> otros;
  // The calling thread works too, so one thread fewer is started: 3 pieces with 8 threads allowed
  // start 2 and use 3.
  for (int h = 1; h < std::min<qint64>(hilos, n); ++h) otros.emplace_back(bucle);
  bucle();
  for (std::thread& t : otros) t.join();
  return bien.load();
}

// Reads `n` bytes at `desde` into `buf`; false when the file gives fewer.
bool leeEn(QFile& f, qint64 desde, qint64 n, QByteArray& buf) {
  buf.resize(n);
  if (!f.seek(desde)) return false;
  qint64 hecho = 0;
  while (hecho < n) {
    const qint64 r = f.read(buf.data() + hecho, n - hecho);
    // A read may give less than asked, so the loop goes on; 0 means the file is shorter than
    // expected. With n = 0 nothing is read and the result is true.
    if (r <= 0) return false;
    hecho += r;
  }
  return true;
}

// The object belongs to libzip once the source exists and lives until ZIP_SOURCE_FREE. A failing
// command leaves its reason in error_, which libzip fetches with ZIP_SOURCE_ERROR.
class Fuente {
 public:
  Fuente(const QString& ruta, int nivel, Leidos leidos) : ruta_(ruta), nivel_(nivel), leidos_(std::move(leidos)) {
    zip_error_init(&error_);
  }
  ~Fuente() {
    para();
    zip_error_fini(&error_);
  }

  zip_int64_t orden(void* datos, zip_uint64_t largo, zip_source_cmd_t cmd) {
    switch (cmd) {
      case ZIP_SOURCE_OPEN:
        if (!prepara()) return -1;
        arranca();
        return 0;
      case ZIP_SOURCE_READ:
        return lee(static_cast<char*>(datos), largo);
      case ZIP_SOURCE_CLOSE:
        para();
        return 0;
      case ZIP_SOURCE_STAT: {
        if (!prepara()) return -1;
        zip_stat_t* st = ZIP_SOURCE_GET_ARGS(zip_stat_t, datos, largo, &error_);
        if (!st) return -1;
        zip_stat_init(st);
        // Size and CRC are those of the plain file while the method says deflate, so libzip takes
        // the bytes as already compressed. The compressed size is not marked valid: it is unknown
        // until the last piece is out.
        st->valid = ZIP_STAT_SIZE | ZIP_STAT_CRC | ZIP_STAT_COMP_METHOD | ZIP_STAT_MTIME;
        st->size = zip_uint64_t(tamano_);
        st->crc = zip_uint32_t(crc_);
        st->comp_method = ZIP_CM_DEFLATE;
        st->mtime = mtime_;
        return sizeof(zip_stat_t);
      }
      case ZIP_SOURCE_GET_FILE_ATTRIBUTES: {
        if (!prepara()) return -1;
        auto* a = ZIP_SOURCE_GET_ARGS(zip_file_attributes_t, datos, largo, &error_);
        if (!a) return -1;
        // the deflate option bits of the header, as libzip sets them for
        // what it compresses itself
        a->valid |= ZIP_FILE_ATTRIBUTES_GENERAL_PURPOSE_BIT_FLAGS;
        a->general_purpose_bit_mask = 0x0006;
        a->general_purpose_bit_flags = nivel_ < 3 ? 0x0004 : nivel_ >= 9 ? 0x0002 : 0;
#ifndef Q_OS_WIN
        a->valid |= ZIP_FILE_ATTRIBUTES_HOST_SYSTEM | ZIP_FILE_ATTRIBUTES_EXTERNAL_FILE_ATTRIBUTES;
        a->host_system = ZIP_OPSYS_UNIX;
        // The Unix mode goes in the upper 16 bits: 0100644 (0x81A4) becomes 0x81A40000.
        a->external_file_attributes = modo_ << 16;
#endif
        return 0;
      }
      case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&error_, datos, largo);
      case ZIP_SOURCE_FREE:
        delete this;
        return 0;
      case ZIP_SOURCE_SUPPORTS:
        // No seek command is offered, so the source is read forwards only; a new OPEN starts again
        // from the first piece.
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, ZIP_SOURCE_GET_FILE_ATTRIBUTES, -1);
      default:
        zip_error_set(&error_, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
  }

 private:
  struct Hecha {
    QByteArray datos;
    bool bien = false;
  };

  // An empty file still has one piece, of length 0, so that a finished empty stream is written.
  // With pieces of 1 MiB, a file of 2.5 MiB has 3, the last of 512 KiB.
  qint64 piezas() const { return std::max<qint64>(1, (tamano_ + pieza_ - 1) / pieza_); }
  qint64 inicio(qint64 i) const { return i * pieza_; }
  qint64 largo(qint64 i) const { return std::min(pieza_, tamano_ - inicio(i)); }

  // Size, time, permissions and the CRC of every piece, once.
  bool prepara() {
    // The flag is set only at the end, so after a failure the next command tries the whole pass
    // again.
    if (preparada_) return true;
    const QFileInfo fi(ruta_);
    tamano_ = fi.size();
    mtime_ = time_t(fi.lastModified().toSecsSinceEpoch());
#ifndef Q_OS_WIN
    struct stat s;
    if (::stat(QFile::encodeName(ruta_).constData(), &s) != 0) return falla(ZIP_ER_OPEN, errno);
    modo_ = zip_uint32_t(s.st_mode);
#endif
    // Copied once so that piece limits stay the same for this source even if fijaPiezas is called
    // later.
    pieza_ = tamanoPieza();
    if (!fi.isFile()) return falla(ZIP_ER_OPEN, ENOENT);
    crcs_.assign(size_t(piezas()), 0);
    // Each call opens its own QFile, because a file object has a single position, and writes its
    // own element of crcs_, so no lock is needed.
    const bool leido = enParalelo(piezas(), hilosMaximos(), [this](qint64 i) {
      QByteArray buf;
      QFile f(ruta_);
      if (!f.open(QIODevice::ReadOnly) || !leeEn(f, inicio(i), largo(i), buf)) return false;
      crcs_[size_t(i)] = crc32(0, reinterpret_cast<const Bytef*>(buf.constData()), uInt(buf.size()));
      return true;
    });
    if (!leido) return falla(ZIP_ER_READ, EIO);
    crc_ = crcs_[0];
    // Joins the CRCs from left to right without reading again. The length is that of the piece
    // being appended, which matters for a shorter last one.
    for (qint64 i = 1; i < piezas(); ++i) crc_ = crc32_combine(crc_, crcs_[size_t(i)], z_off_t(largo(i)));
    preparada_ = true;
    return true;
  }

  bool falla(int codigo, int sistema) {
    zip_error_set(&error_, codigo, sistema);
    return false;
  }

  void arranca() {
    // Old threads must be gone before the shared state is reset, which is why the reset needs no
    // lock.
    para();
    siguiente_ = entregada_ = 0;
    hechas_.clear();
    actual_.clear();
    posicion_ = 0;
    parar_ = false;
    const int hilos = int(std::min<qint64>(hilosMaximos(), piezas()));
    // With 8 threads at most 16 pieces are taken and not yet handed over, which bounds the memory
    // held.
    ventana_ = 2 * hilos;
    for (int h = 0; h < hilos; ++h) hilos_.emplace_back([this] { trabaja(); });
  }

  void para() {
    {
      std::lock_guard<std::mutex> l(m_);
      parar_ = true;
    }
    cv_.notify_all();
    // Joined without holding m_, since a thread needs it to see parar_ and leave. Clearing the
    // list makes a second call harmless, as when a close is followed by the destructor.
    for (std::thread& t : hilos_) t.join();
    hilos_.clear();
  }

  // Takes the next piece within the window ahead of the reader, deflates
  // it and leaves it for the reader.
  void trabaja() {
    z_stream z{};
    // the memory level of libzip's own deflate, which sizes the blocks
    const bool iniciado = deflateInit2(&z, nivel_, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) == Z_OK;
    QFile f(ruta_);
    const bool abierto = f.open(QIODevice::ReadOnly);
    QByteArray entrada;
    for (;;) {
      qint64 i;
      {
        std::unique_lock<std::mutex> l(m_);
        // With 3 pieces delivered and a window of 4, pieces up to number 6 may be started; the
        // rest wait for the reader.
        cv_.wait(l, [&] { return parar_ || siguiente_ >= piezas() || siguiente_ < entregada_ + ventana_; });
        if (parar_ || siguiente_ >= piezas()) break;
        i = siguiente_++;
      }
      Hecha h;
      // Compression runs outside the lock. A failed piece is stored as well, with bien false,
      // because the reader would otherwise wait for it for ever.
      h.bien = iniciado && abierto && deflactaPieza(z, f, i, entrada, h.datos);
      {
        std::lock_guard<std::mutex> l(m_);
        hechas_[i] = std::move(h);
      }
      cv_.notify_all();
    }
    if (iniciado) deflateEnd(&z);
  }

  bool deflactaPieza(z_stream& z, QFile& f, qint64 i, QByteArray& entrada, QByteArray& salida) {
    // The first piece has no primer, and small pieces get what exists: with pieces of 10000 bytes,
    // piece 2 is primed with 20000.
    const qint64 previo = std::min(kDiccionario, inicio(i));
    if (!leeEn(f, inicio(i) - previo, previo + largo(i), entrada)) return false;
    const auto* datos = reinterpret_cast<const Bytef*>(entrada.constData());
    if (crc32(0, datos + previo, uInt(largo(i))) != crcs_[size_t(i)]) return false;
    if (deflateReset(&z) != Z_OK) return false;
    // The dictionary must be set after the reset and before the first deflate call.
    if (previo > 0 && deflateSetDictionary(&z, datos, uInt(previo)) != Z_OK) return false;
    const int flush = i + 1 == piezas() ? Z_FINISH : Z_SYNC_FLUSH;
    salida.resize(qsizetype(deflateBound(&z, uLong(largo(i))) + 64));
    z.next_in = const_cast<Bytef*>(datos + previo);
    z.avail_in = uInt(largo(i));
    z.next_out = reinterpret_cast<Bytef*>(salida.data());
    z.avail_out = uInt(salida.size());
    for (;;) {
      const int r = deflate(&z, flush);
      if (r == Z_STREAM_ERROR) return false;
      // A sync flush is complete only when the input is used up and output room is left; a full
      // buffer may mean that more is pending.
      const bool completa = flush == Z_FINISH ? r == Z_STREAM_END : z.avail_in == 0 && z.avail_out > 0;
      if (completa) break;
      if (z.avail_out == 0) {
        const qsizetype escrito = salida.size();
        salida.resize(escrito * 2);
        // The resize may move the buffer, so the output pointer is worked out again from its
        // start.
        z.next_out = reinterpret_cast<Bytef*>(salida.data() + escrito);
        z.avail_out = uInt(salida.size() - escrito);
      }
    }
    salida.resize(qsizetype(salida.size() - z.avail_out));
    return true;
  }

  // Hands over the pieces in order as they come out.
  zip_int64_t lee(char* datos, zip_uint64_t largo) {
    zip_uint64_t dado = 0;
    while (dado < largo) {
      if (posicion_ == actual_.size()) {
        // Only the reader changes entregada_ while threads run, so it may read it here without the
        // lock. Ending with nothing copied returns 0, the end of the data.
        if (entregada_ == piezas()) break;
        Hecha h;
        {
          std::unique_lock<std::mutex> l(m_);
          cv_.wait(l, [&] { return hechas_.count(entregada_) > 0; });
          h = std::move(hechas_[entregada_]);
          hechas_.erase(entregada_);
          ++entregada_;
        }
        // Taking a piece moves the window on, so threads waiting for room are woken.
        cv_.notify_all();
        if (!h.bien) {
          falla(ZIP_ER_READ, EIO);
          return -1;
        }
        actual_ = std::move(h.datos);
        posicion_ = 0;
        if (leidos_ && !leidos_(std::min(tamano_, entregada_ * pieza_))) {
          falla(ZIP_ER_CANCELLED, 0);
          return -1;
        }
        continue;
      }
      const qsizetype n = qsizetype(std::min<zip_uint64_t>(largo - dado, zip_uint64_t(actual_.size() - posicion_)));
      memcpy(datos + dado, actual_.constData() + posicion_, size_t(n));
      posicion_ += n;
      dado += zip_uint64_t(n);
    }
    return zip_int64_t(dado);
  }

  const QString ruta_;
  const int nivel_;
  const Leidos leidos_;
  zip_error_t error_;

  bool preparada_ = false;
  qint64 tamano_ = 0;
  qint64 pieza_ = kPieza;
  time_t mtime_ = 0;
  zip_uint32_t modo_ = 0100644;
  uLong crc_ = 0;
  std::vector<uLong> crcs_;

  // Shared with the threads, under m_.
  std::mutex m_;
  std::condition_variable cv_;
  std::vector<std::thread> hilos_;
  qint64 siguiente_ = 0;  // the next piece a thread takes
  qint64 entregada_ = 0;  // pieces the reader has taken
  qint64 ventana_ = 2;
  bool parar_ = false;
  std::map<qint64, Hecha> hechas_;

  // The reader's piece being handed over.
  QByteArray actual_;
  qsizetype posicion_ = 0;
};

zip_int64_t alOrden(void* ud, void* datos, zip_uint64_t largo, zip_source_cmd_t cmd) {
  return static_cast<Fuente*>(ud)->orden(datos, largo, cmd);
}

}  // namespace

zip_source_t* fuenteDeflada(zip_t* z, const QString& ruta, int nivel, Leidos leidos) {
  auto* f = new Fuente(ruta, nivel, std::move(leidos));
  zip_source_t* s = zip_source_function(z, alOrden, f);
  // When libzip makes no source it never sends the free command, so the object is deleted here.
  if (!s) delete f;
  return s;
}

namespace pruebas {
void fijaPiezas(qint64 bytes, int hilos) {
  piezaFijada = bytes;
  hilosFijados = hilos;
}
}  // namespace pruebas

}  // namespace comprimido
