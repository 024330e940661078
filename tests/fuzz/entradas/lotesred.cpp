// Fuzz entry point of the network session's batch reader.
#include <cstring>

#include "comun.h"
#include "objetivos.h"
#include "online/netplay/sesionpartido.h"
#include "online/netplay/sesionred.h"
#include "platform/lienzo/compresion.h"
#include "platform/lienzo/netserie.h"
#include "simulator/mensajesred.h"
#include "tests/online/red_memoria.h"

namespace fuzzklb {

// The first byte chooses compression; the rest arrives as one message from a listed machine.
// Whatever the bytes, a poll gives nothing or a batch whose messages all lie inside it.
void ProbarLotesRed(const uint8_t* datos, size_t tamano)
{
    const int comprimido = Elegir(datos, tamano, 2);
    pruebared::CRedMemoria red;
    SJugadorRed a, b;
    a.m_nId = 1;
    b.m_nId = 2;
    red.m_aJ = {a, b};
    CSesionRedServidor sesion(&red);
    if (!sesion.Conectar(nullptr, 1, "host", "fuzz", 2, nullptr))
        return;
    sesion.m_bCompresion = comprimido != 0;
    red.Llega(2, std::vector<uint8_t>(datos, datos + tamano));
    const int r = sesion.Recibir();
    FUZZ_EXIGIR(r == CSesionRed::kNada || r == CSesionRed::kMensaje);
    size_t mensajes = 0, bytes = 0;
    while (const uint8_t* m = sesion.SiguienteMensaje()) {
        FUZZ_EXIGIR(++mensajes <= CSesionRed::kMaxLote / 8);
        bytes += sesion.BytesMensaje();
        volatile uint8_t suma = 0;
        for (uint32_t i = 0; i < sesion.BytesMensaje(); ++i)
            suma = static_cast<uint8_t>(suma + m[i]);  // every byte of it can be read
        (void)suma;
    }
    FUZZ_EXIGIR(bytes <= CSesionRed::kMaxLote);
    FUZZ_EXIGIR(r == CSesionRed::kMensaje || red.m_aExpulsados.size() <= 1);

    // The same bytes reach a match's authoritative side from its rival's machine and from a player
    // of the session the match leaves out: the rival's messages carry its machine, 2, its ready
    // messages that number alone, and nothing of the other player's is taken, whatever it claims.
    for (const uint32_t remitente : {2u, 3u}) {
        pruebared::CRedMemoria sala;
        SJugadorRed c;
        c.m_nId = 3;
        sala.m_aJ = {a, b, c};
        CSesionRedServidor s(&sala);
        if (!s.Conectar(nullptr, 1, "host", "fuzz", 3, nullptr))
            return;
        s.m_bCompresion = comprimido != 0;
        CSesionRedPartido partido(s, 1, 2);
        sala.Llega(remitente, std::vector<uint8_t>(datos, datos + tamano));
        SMensajeRedSim listo;
        while (partido.Recibir(listo, 0))
            FUZZ_EXIGIR(listo.nTipo == red::kListo && listo.nMaquina == 2 && remitente == 2);
        std::vector<uint8_t> d;
        uint32_t lote = 0;
        int maquina = 0;
        while (partido.RecibirMensaje(d, lote, maquina)) {
            FUZZ_EXIGIR(remitente == 2 && maquina == 2);
            FUZZ_EXIGIR(red::TipoMensaje(d.data(), d.size()) != red::kListo || (d.size() >= 8 && red::LeerU32(d.data() + 4) == 2));
        }
        FUZZ_EXIGIR(partido.MaquinaDe(3) == 0 && partido.MaquinaDe(2) == 2);
    }
}

void SemillasLotesRed(CSemillas& semillas)
{
    std::vector<uint8_t> lote = {2, 0, 0, 0, 19, 0, 0, 0, 0, 0, 0, 0, 0, 16, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0,
                                 11, 0, 0, 0, 8, 0, 0, 0, 'a', 'b', 'c', 8, 0, 0, 0, 19, 0, 0, 0, 0, 0, 0};
    std::vector<uint8_t> crudo = lote;
    crudo.insert(crudo.begin(), 0);
    semillas.push_back(crudo);
    std::vector<uint8_t> comprimido(GFXCompressBound(static_cast<uint32_t>(lote.size())) + 4);
    uint32_t n = static_cast<uint32_t>(comprimido.size()) - 4;
    GFXCompress2(comprimido.data() + 4, n, lote.data(), static_cast<uint32_t>(lote.size()), 9);
    comprimido.resize(n + 4);
    comprimido[0] = static_cast<uint8_t>(lote.size());
    comprimido.insert(comprimido.begin(), 1);
    semillas.push_back(comprimido);
}

}  // namespace fuzzklb

namespace fuzzklb {

// The serial line's frames as a host reads them, arriving in two parts split at the first byte's
// share: whatever the bytes, the reader stops only at a frame still coming, and nothing is taken
// from a machine that has not joined.
void ProbarTramasSerie(const uint8_t* datos, size_t tamano)
{
    const size_t corte = CorteEnDosPartes(datos, tamano);
    CNetSerie red(false);
    for (size_t parte = 0; parte < 2; ++parte) {
        const uint8_t* p = parte == 0 ? datos : datos + corte;
        const size_t n = parte == 0 ? corte : tamano - corte;
        red.Entrada().insert(red.Entrada().end(), p, p + n);
        red.ConsumirEntrada();
        // What stays is short of a header, or a checked length whose frame has not all come.
        const std::vector<uint8_t>& resto = red.Entrada();
        if (resto.size() >= kCabeceraSerie) {
            const uint32_t largo = uint32_t(resto[0]) | uint32_t(resto[1]) << 8 | uint32_t(resto[2]) << 16 |
                                   uint32_t(resto[3]) << 24;
            FUZZ_EXIGIR(largo >= 1 && largo <= kMaxCargaSerie + 1);
            FUZZ_EXIGIR(static_cast<uint16_t>(resto[4] | resto[5] << 8) == ComprobacionLargoSerie(resto.data()));
            FUZZ_EXIGIR(resto.size() < kCabeceraSerie + largo + kColaSerie);
        }
    }
    FUZZ_EXIGIR(red.NumRecibidos() == 0);  // no session: nothing is taken
}

void SemillasTramasSerie(CSemillas& semillas)
{
    std::vector<uint8_t> s = {100};
    for (const auto& t : {TramaSerie(kTramaSeriePregunta, nullptr, 0), TramaSerie(kTramaSerieUnion, "Ana", 3),
                          TramaSerie(kTramaSerieDatos, "hola", 4), TramaSerie(kTramaSerieSalida, nullptr, 0)})
        s.insert(s.end(), t.begin(), t.end());
    semillas.push_back(s);
    std::vector<uint8_t> ruido = {7, 0xFF, 0x13, 0, 0, 0, 0};
    const std::vector<uint8_t> t = TramaSerie(kTramaSerieSesion, "Liga\0Host", 9);
    ruido.insert(ruido.end(), t.begin(), t.end());
    semillas.push_back(ruido);
}

}  // namespace fuzzklb
