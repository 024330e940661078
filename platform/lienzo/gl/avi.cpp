// CAviOut and CAviLectura: RIFF AVI files of full frames or Motion-JPEG pictures through libjpeg.
#include "platform/lienzo/gl/avi.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <jpeglib.h>
#include <unistd.h>

#include "platform/lienzo/camposle.h"
#include "platform/lienzo/gl/dispositivo3d.h"
#include "platform/win/ficherodatos.h"
#include "platform/win/ficheros.h"
#include "platform/win/rutas.h"

// Writes video clips to RIFF AVI files and reads them back, with libjpeg packing and unpacking the
// Motion-JPEG pictures. A recording goes through Init, InitSave, one CopyStreamData per frame and
// Close, and a step taken without the one it needs gives -1. Frames go straight to a temporary
// file while their offsets and sizes gather in m_aIndice; Close turns these into the index,
// rewrites the headers with the final figures and renames the file. The reader loads the whole
// file in Abre, notes where each frame lies, and decodes a frame only when Frame asks for it.
std::vector<std::string> CAviOut::lstCompressors;

namespace {
// Limits both the writer and the reader. At 4096 by 4096 and 4 bytes a pixel a picture takes
// 67108864 bytes, so the 32-bit size fields of the headers can hold it.
constexpr int kMaxLadoAvi = 4096;
constexpr int kCalidadJpegAvi = 90;

// Appends the low byte first, as RIFF wants: 0x00000102 becomes 02 01 00 00.
void PonU32Avi(std::vector<uint8_t>& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PonU16Avi(std::vector<uint8_t>& b, uint16_t v)
{
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
// Copies exactly four characters with no terminator, so cc must hold at least four.
void PonCCAvi(std::vector<uint8_t>& b, const char* cc) { b.insert(b.end(), cc, cc + 4); }

// libjpeg's errors end the call through a jump instead of ending the program.
struct SErrorJpegAvi {
    // Must stay the first member: SalidaJpegAvi gets a pointer to mgr and casts it to the whole
    // structure to reach the jump buffer.
    jpeg_error_mgr mgr;
    std::jmp_buf salto;
};
void SalidaJpegAvi(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<SErrorJpegAvi*>(info->err)->salto, 1);
}

}  // namespace

// Packs the rows with libjpeg into a buffer that the library allocates, then copies it to salida.
// The rows must be tight, ancho * 3 bytes each with no padding. On failure salida keeps what it
// held.
bool GFXCodificaJpeg(const std::vector<uint8_t>& rgb, int ancho, int alto, int calidad, std::vector<uint8_t>& salida)
{
    if (ancho < 1 || alto < 1 || rgb.size() < static_cast<std::size_t>(ancho) * alto * 3)
        return false;
    jpeg_compress_struct c;
    SErrorJpegAvi error;
    c.err = jpeg_std_error(&error.mgr);
    error.mgr.error_exit = SalidaJpegAvi;
    unsigned char* memoria = nullptr;
    unsigned long tam = 0;
    // An error in any libjpeg call below comes back here with a non-zero value, so this must be
    // set before the first of them. The compressor and the library's buffer are both released on
    // this path.
    if (setjmp(error.salto)) {
        jpeg_destroy_compress(&c);
        std::free(memoria);
        return false;
    }
    jpeg_create_compress(&c);
    jpeg_mem_dest(&c, &memoria, &tam);
    c.image_width = static_cast<JDIMENSION>(ancho);
    c.image_height = static_cast<JDIMENSION>(alto);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    // The defaults are chosen from in_color_space, so that must be set first; the quality comes
    // after, since the defaults would overwrite it.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, calidad, TRUE);
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        JSAMPROW fila = const_cast<JSAMPROW>(&rgb[static_cast<std::size_t>(c.next_scanline) * ancho * 3]);
        jpeg_write_scanlines(&c, &fila, 1);
    }
    jpeg_finish_compress(&c);
    // The buffer's address and size are final only after jpeg_finish_compress. The library leaves
    // freeing the buffer to its caller.
    salida.assign(memoria, memoria + tam);
    jpeg_destroy_compress(&c);
    std::free(memoria);
    return true;
}

namespace {

bool DecodificaJpegAvi(const uint8_t* datos, std::size_t tam, int ancho, int alto, std::vector<uint32_t>& argb)
{
    jpeg_decompress_struct d;
    SErrorJpegAvi error;
    d.err = jpeg_std_error(&error.mgr);
    error.mgr.error_exit = SalidaJpegAvi;
    std::vector<uint8_t> fila;
    if (setjmp(error.salto)) {
        jpeg_destroy_decompress(&d);
        return false;
    }
    jpeg_create_decompress(&d);
    jpeg_mem_src(&d, datos, static_cast<unsigned long>(tam));
    // The picture must have exactly the size the caller expects, because the loop below fills
    // ancho by alto pixels.
    if (jpeg_read_header(&d, TRUE) != JPEG_HEADER_OK || static_cast<int>(d.image_width) != ancho ||
        static_cast<int>(d.image_height) != alto) {
        jpeg_destroy_decompress(&d);
        return false;
    }
    // Asks for three bytes a pixel whatever the file's own colours are, which is what the row
    // buffer and the loop count on. It must be set between reading the header and starting.
    d.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d);
    fila.resize(static_cast<std::size_t>(ancho) * 3);
    argb.assign(static_cast<std::size_t>(ancho) * alto, 0);
    while (d.output_scanline < d.output_height) {
        const int y = static_cast<int>(d.output_scanline);
        JSAMPROW p = fila.data();
        jpeg_read_scanlines(&d, &p, 1);
        for (int x = 0; x < ancho; ++x)
            argb[static_cast<std::size_t>(y) * ancho + x] = 0xFF000000u | (fila[x * 3u] << 16) | (fila[x * 3u + 1] << 8) |
                                                            fila[x * 3u + 2];
    }
    jpeg_finish_decompress(&d);
    jpeg_destroy_decompress(&d);
    return true;
}
}  // namespace

void CAviOut::MakeCompressorList() { lstCompressors = {"Full frames (DIB)", "Motion-JPEG"}; }

// Follows the order of the names in MakeCompressorList: 1 is Motion-JPEG, and any other index,
// negative ones included, is full frames.
uint32_t CAviOut::Compressor(int indice) { return indice == 1 ? kMJPG : kDIB; }

CAviOut::~CAviOut()
{
    // Close sets m_pFichero to null whether it succeeds or not, so a file still open here was
    // abandoned.
    if (m_pFichero) {
        // Never completed: the partial file goes.
        std::fclose(m_pFichero);
        std::error_code ec;
        std::filesystem::remove(m_sTemporal, ec);
    }
}

int CAviOut::Init(int ancho, int alto, int bits, const char* ruta, uint32_t compresor)
{
    // Refused while a recording is open. A refusal leaves the earlier settings as they were, since
    // the members are set only after every check.
    if (m_pFichero || ancho < 1 || alto < 1 || ancho > kMaxLadoAvi || alto > kMaxLadoAvi || (bits != 24 && bits != 32) ||
        (compresor != kDIB && compresor != kMJPG) || !ruta)
        return -1;
    // The file name comes from the player: it may not climb or name other folders.
    if (std::strchr(ruta, '/') || std::strstr(ruta, ".."))
        return -1;
    std::string real;
    if (!ResolverRuta(ruta, real))
        return -1;
    m_nAncho = ancho;
    m_nAlto = alto;
    m_nBits = bits;
    m_nCompresor = compresor;
    m_sReal = real;
    m_sTemporal.clear();
    return 0;
}

// Builds everything that comes before the first frame. The result is 224 bytes long whatever the
// settings or the frame count, so Close can write it again over the first copy without moving the
// frames.
void CAviOut::Cabeceras(std::vector<uint8_t>& h) const
{
    const uint32_t frames = static_cast<uint32_t>(m_aIndice.size());
    const uint32_t bytesImagen = static_cast<uint32_t>(m_nAncho) * m_nAlto * (m_nBits / 8);
    h.clear();
    PonCCAvi(h, "RIFF");
    PonU32Avi(h, 0);  // patched
    PonCCAvi(h, "AVI ");
    PonCCAvi(h, "LIST");
    // Gives 192: the list's own word, the 56-byte main header, the stream list with its two
    // headers, and the 8 bytes of name and size before each. It must change with any field added
    // below.
    PonU32Avi(h, 4 + 8 + 56 + 8 + 4 + 8 + 56 + 8 + 40);
    PonCCAvi(h, "hdrl");
    PonCCAvi(h, "avih");
    PonU32Avi(h, 56);
    // Microseconds per frame, 66666 at 15 frames a second.
    PonU32Avi(h, 1000000u / kFotogramasSegundo);
    // The highest data rate, as if every frame were as large as the largest; zero until Close
    // writes the headers again.
    PonU32Avi(h, m_nMayor * kFotogramasSegundo);
    PonU32Avi(h, 0);
    PonU32Avi(h, 0x10);  // has an index
    PonU32Avi(h, frames);
    PonU32Avi(h, 0);
    PonU32Avi(h, 1);
    PonU32Avi(h, m_nMayor);
    PonU32Avi(h, static_cast<uint32_t>(m_nAncho));
    PonU32Avi(h, static_cast<uint32_t>(m_nAlto));
    for (int i = 0; i < 4; ++i)
        PonU32Avi(h, 0);
    PonCCAvi(h, "LIST");
    // Gives 116: the word strl, then 8 + 56 for the stream header and 8 + 40 for the format.
    PonU32Avi(h, 4 + 8 + 56 + 8 + 40);
    PonCCAvi(h, "strl");
    PonCCAvi(h, "strh");
    PonU32Avi(h, 56);
    PonCCAvi(h, "vids");
    PonU32Avi(h, m_nCompresor);
    PonU32Avi(h, 0);
    PonU16Avi(h, 0);
    PonU16Avi(h, 0);
    PonU32Avi(h, 0);
    // The scale, followed by the rate: 15 / 1 gives the frames per second.
    PonU32Avi(h, 1);
    PonU32Avi(h, kFotogramasSegundo);
    PonU32Avi(h, 0);
    PonU32Avi(h, frames);
    PonU32Avi(h, m_nMayor);
    PonU32Avi(h, 0xFFFFFFFFu);
    PonU32Avi(h, 0);
    PonU16Avi(h, 0);
    PonU16Avi(h, 0);
    PonU16Avi(h, static_cast<uint16_t>(m_nAncho));
    PonU16Avi(h, static_cast<uint16_t>(m_nAlto));
    PonCCAvi(h, "strf");
    PonU32Avi(h, 40);
    PonU32Avi(h, 40);
    PonU32Avi(h, static_cast<uint32_t>(m_nAncho));
    PonU32Avi(h, static_cast<uint32_t>(m_nAlto));  // positive: rows bottom-up
    PonU16Avi(h, 1);
    // Motion-JPEG is declared as 24 bits even when Init was given 32, because its pictures hold
    // three colours and no fourth byte.
    PonU16Avi(h, static_cast<uint16_t>(m_nCompresor == kMJPG ? 24 : m_nBits));
    PonU32Avi(h, m_nCompresor == kMJPG ? kMJPG : 0);
    PonU32Avi(h, m_nCompresor == kMJPG ? static_cast<uint32_t>(m_nAncho) * m_nAlto * 3 : bytesImagen);
    for (int i = 0; i < 4; ++i)
        PonU32Avi(h, 0);
    PonCCAvi(h, "LIST");
    PonU32Avi(h, 0);  // patched
    PonCCAvi(h, "movi");
}

int CAviOut::InitSave()
{
    if (m_sReal.empty() || m_pFichero)
        return -1;
    std::error_code ec;
    // An error here is not looked at; if the folder is missing, making the temporary file fails
    // next.
    std::filesystem::create_directories(std::filesystem::path(m_sReal).parent_path(), ec);
    // A temporary of this recording's own, so that another recording of the same name meanwhile
    // (a second game in the folder) does not write into it.
    const int fd = CrearTemporalJunto(m_sReal, m_sTemporal);
    if (fd < 0)
        return -1;
    m_pFichero = ::fdopen(fd, "wb");
    // The descriptor belongs to the stream only once fdopen succeeds, so here it is closed by
    // hand.
    if (!m_pFichero) {
        ::close(fd);
        ::unlink(m_sTemporal.c_str());
        m_sTemporal.clear();
        return -1;
    }
    m_aIndice.clear();
    m_nMayor = 0;
    std::vector<uint8_t> h;
    // These headers hold zero frames and only reserve the space; the true figures are known at
    // Close.
    Cabeceras(h);
    if (std::fwrite(h.data(), 1, h.size(), m_pFichero) != h.size()) {
        std::fclose(m_pFichero);
        m_pFichero = nullptr;
        std::filesystem::remove(m_sTemporal, ec);
        return -1;
    }
    return 0;
}

// Turns one picture into a chunk: its name and size, the data, and a zero byte if the data's
// length is odd. paso may exceed the video's width, and the extra pixels of each row are skipped.
// m_aTrabajo is a member so that its memory serves from one frame to the next.
int CAviOut::CopyStreamData(const uint32_t* argb, int paso)
{
    if (!m_pFichero || !argb || paso < m_nAncho)
        return -1;
    std::vector<uint8_t>& d = m_aTrabajo;
    d.clear();
    const char* id = "00db";
    if (m_nCompresor == kMJPG) {
        std::vector<uint8_t> rgb(static_cast<std::size_t>(m_nAncho) * m_nAlto * 3);
        for (int y = 0; y < m_nAlto; ++y)
            for (int x = 0; x < m_nAncho; ++x) {
                const uint32_t p = argb[static_cast<std::size_t>(y) * paso + x];
                uint8_t* o = &rgb[(static_cast<std::size_t>(y) * m_nAncho + x) * 3];
                o[0] = static_cast<uint8_t>(p >> 16);
                o[1] = static_cast<uint8_t>(p >> 8);
                o[2] = static_cast<uint8_t>(p);
            }
        if (!GFXCodificaJpeg(rgb, m_nAncho, m_nAlto, kCalidadJpegAvi, d))
            return -1;
        id = "00dc";
    } else {
        const int bytes = m_nBits / 8;
        // Rows of a full frame are padded to a multiple of 4 bytes: 5 pixels at 24 bits take 15
        // bytes and are stored in 16.
        const std::size_t fila = (static_cast<std::size_t>(m_nAncho) * bytes + 3) & ~std::size_t(3);
        d.assign(fila * m_nAlto, 0);
        for (int y = 0; y < m_nAlto; ++y) {
            // The file's rows run bottom-up, so the top row goes last. Within a pixel the order is
            // blue, green, red.
            uint8_t* o = &d[fila * (m_nAlto - 1 - y)];
            for (int x = 0; x < m_nAncho; ++x) {
                const uint32_t p = argb[static_cast<std::size_t>(y) * paso + x];
                o[x * bytes] = static_cast<uint8_t>(p);
                o[x * bytes + 1] = static_cast<uint8_t>(p >> 8);
                o[x * bytes + 2] = static_cast<uint8_t>(p >> 16);
                if (bytes == 4)
                    o[x * bytes + 3] = 0;
            }
        }
    }
    // Taken before anything is written, as the index needs the place where the chunk begins.
    const long pos = std::ftell(m_pFichero);
    std::vector<uint8_t> cab;
    PonCCAvi(cab, id);
    PonU32Avi(cab, static_cast<uint32_t>(d.size()));
    // Chunks start at even offsets. The padding byte is not counted in the size, which was already
    // put in the chunk's header.
    if (d.size() % 2)
        d.push_back(0);
    // Offsets in the index count from the "movi" word, 4 bytes before the first chunk.
    std::vector<uint8_t> h;
    Cabeceras(h);
    // Gives 220, so the first frame, at byte 224, gets offset 4.
    const uint32_t inicioMovi = static_cast<uint32_t>(h.size()) - 4;
    if (pos < 0 || std::fwrite(cab.data(), 1, cab.size(), m_pFichero) != cab.size() ||
        std::fwrite(d.data(), 1, d.size(), m_pFichero) != d.size())
        return -1;
    // Reads the size back from the chunk's header, since d may have grown by the padding byte.
    const uint32_t tam = CCamposLE(cab).U32(4);
    m_aIndice.push_back({static_cast<uint32_t>(pos) - inicioMovi, tam});
    m_nMayor = std::max(m_nMayor, tam);
    return 0;
}

int CAviOut::CopyStreamData(const CGFX3DDevice& dispositivo)
{
    if (!dispositivo.Creado())
        return -1;
    std::vector<uint32_t> p;
    dispositivo.LeePixeles(p);
    const int w = dispositivo.Width(), h = dispositivo.Height();
    if (w == m_nAncho && h == m_nAlto)
        return CopyStreamData(p.data(), w);
    std::vector<uint32_t> escalada(static_cast<std::size_t>(m_nAncho) * m_nAlto);
    for (int y = 0; y < m_nAlto; ++y)
        for (int x = 0; x < m_nAncho; ++x)
            escalada[static_cast<std::size_t>(y) * m_nAncho + x] =
                p[static_cast<std::size_t>(y * h / m_nAlto) * w + x * w / m_nAncho];
    return CopyStreamData(escalada.data(), m_nAncho);
}

int CAviOut::Close()
{
    if (!m_pFichero)
        return -1;
    std::vector<uint8_t> idx;
    PonCCAvi(idx, "idx1");
    PonU32Avi(idx, static_cast<uint32_t>(m_aIndice.size() * 16));
    for (const SEntrada& e : m_aIndice) {
        PonCCAvi(idx, m_nCompresor == kMJPG ? "00dc" : "00db");
        PonU32Avi(idx, 0x10);  // key frame
        PonU32Avi(idx, e.nOffset);
        PonU32Avi(idx, e.nTam);
    }
    // Marks the end of the frames, and must be read before the index is written because the index
    // lies outside the movi list.
    const long finMovi = std::ftell(m_pFichero);
    bool ok = finMovi > 0 && std::fwrite(idx.data(), 1, idx.size(), m_pFichero) == idx.size();
    const long total = std::ftell(m_pFichero);
    std::vector<uint8_t> h;
    Cabeceras(h);
    // Each size leaves out the 8 bytes of its own name and size field. With frames ending at byte
    // 1224, the movi list measures 1224 - 220 = 1004, its own word included.
    const uint32_t riff = static_cast<uint32_t>(total - 8), movi = static_cast<uint32_t>(finMovi - (static_cast<long>(h.size()) - 4));
    std::memcpy(&h[4], &riff, 4);  // little-endian machine
    std::memcpy(&h[h.size() - 8], &movi, 4);
    ok = ok && total > 0 && std::fseek(m_pFichero, 0, SEEK_SET) == 0 &&
         std::fwrite(h.data(), 1, h.size(), m_pFichero) == h.size();
    // The data is forced to disk before the rename, so that the final name does not come to stand
    // for a file whose contents are still on their way.
    ok = ok && std::fflush(m_pFichero) == 0 && ::fsync(::fileno(m_pFichero)) == 0;
    // fclose stands first so that it runs even after an earlier failure, and its own error also
    // counts.
    ok = std::fclose(m_pFichero) == 0 && ok;
    m_pFichero = nullptr;
    std::error_code ec;
    if (ok) {
        std::filesystem::rename(m_sTemporal, m_sReal, ec);
        ok = !ec;
    }
    if (!ok)
        std::filesystem::remove(m_sTemporal, ec);
    return ok ? 0 : -1;
}

// ---- reading --------------------------------------------------------------------------------

bool CAviLectura::Abre(const char* ruta)
{
    *this = CAviLectura();
    std::string real;
    if (!ruta || !ResolverRuta(ruta, real))
        return false;
    // Opened as every data file is: a pipe in its place is refused at once, never waited on.
    if (!LeerFicheroDatosEn(real, m_aDatos))
        return false;
    const std::vector<uint8_t>& d = m_aDatos;
    CCamposLE campos(d);
    if (!campos.Igual(0, "RIFF", 4) || !campos.Igual(8, "AVI ", 4))
        return false;
    // Stops at the shorter of the real length and the length the file declares, so anything after
    // the RIFF chunk is ignored.
    const std::size_t fin = std::min<std::size_t>(d.size(), 8 + static_cast<std::size_t>(campos.U32(4)));
    bool cabecera = false;
    std::size_t movi = 0, finMovi = 0;
    // Walks the chunks, entering the LIST chunks.
    for (std::size_t p = 12; p + 8 <= fin;) {
        const uint8_t* c = &d[p];
        const std::size_t tam = campos.U32(p + 4);
        // The loop's condition keeps p + 8 within fin, so this subtraction cannot wrap. A chunk
        // longer than what remains makes the whole file refused.
        if (tam > fin - p - 8)
            return false;
        if (std::memcmp(c, "LIST", 4) == 0) {
            if (tam < 4)
                return false;
            if (std::memcmp(c + 8, "movi", 4) == 0) {
                movi = p + 8;
                finMovi = p + 8 + tam;
                // The frames are stepped over here and listed later, once the headers are known to
                // be good. An odd size is followed by one padding byte.
                p += 8 + tam + (tam & 1);
            } else {
                // Steps over the name, size and type of the list only, so its inner chunks are met
                // next in this same loop.
                p += 12;
            }
            continue;
        }
        if (std::memcmp(c, "avih", 4) == 0 && tam >= 56) {
            m_nMicro = campos.U32(p + 8);
        } else if (std::memcmp(c, "strh", 4) == 0 && tam >= 56) {
            m_nCompresor = campos.U32(p + 12);
            m_nRate = campos.U32(p + 8 + 24);
        } else if (std::memcmp(c, "strf", 4) == 0 && tam >= 40) {
            // The stream's format: a BMP's information header.
            m_nAncho = campos.I32(p + 12);
            m_nAlto = campos.I32(p + 16);
            m_nBits = campos.U16(p + 22);
            cabecera = true;
        }
        p += 8 + tam + (tam & 1);
    }
    if (!cabecera || !movi || m_nAncho < 1 || m_nAlto < 1 || m_nAncho > kMaxLadoAvi || m_nAlto > kMaxLadoAvi ||
        (m_nCompresor == CAviOut::kDIB && m_nBits != 24 && m_nBits != 32) ||
        (m_nCompresor != CAviOut::kDIB && m_nCompresor != CAviOut::kMJPG))
        return false;
    for (std::size_t p = movi + 4; p + 8 <= finMovi;) {
        const std::size_t tam = campos.U32(p + 4);
        if (tam > finMovi - p - 8)
            return false;
        // Accepts names ending in db or dc, whatever the stream digits; other chunks are skipped.
        // The frames are found by this walk, so the idx1 index is not consulted.
        if (d[p + 2] == 'd' && (d[p + 3] == 'b' || d[p + 3] == 'c'))
            m_aFrames.emplace_back(p + 8, tam);
        p += 8 + tam + (tam & 1);
    }
    return true;
}

bool CAviLectura::Frame(int i, std::vector<uint32_t>& argb) const
{
    if (i < 0 || i >= Frames())
        return false;
    const auto [pos, tam] = m_aFrames[static_cast<std::size_t>(i)];
    if (m_nCompresor == CAviOut::kMJPG)
        return DecodificaJpegAvi(&m_aDatos[pos], tam, m_nAncho, m_nAlto, argb);
    const int bytes = m_nBits / 8;
    const std::size_t fila = (static_cast<std::size_t>(m_nAncho) * bytes + 3) & ~std::size_t(3);
    // Extra bytes are tolerated but a short frame is refused, since the loop reads fila bytes for
    // every row.
    if (tam < fila * m_nAlto)
        return false;
    argb.assign(static_cast<std::size_t>(m_nAncho) * m_nAlto, 0);
    for (int y = 0; y < m_nAlto; ++y) {
        const uint8_t* o = &m_aDatos[pos + fila * (m_nAlto - 1 - y)];
        for (int x = 0; x < m_nAncho; ++x)
            argb[static_cast<std::size_t>(y) * m_nAncho + x] =
                0xFF000000u | (o[x * bytes + 2] << 16) | (o[x * bytes + 1] << 8) | o[x * bytes];
    }
    return true;
}
