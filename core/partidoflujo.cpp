// CPartido: the stream form of a match record, full and in the online forms.
//
// Full record (little-endian; a flag is a byte 0 or 1; n events, k incidents,
// h and a statistics entries):
//    0 u8 neutral venue          1 u8 watched             2 u32 day-change bits
//    6 u8 first-leg home         7 u8 first-leg away      8 u8, 9 u8 second first-leg pair
//   10 u16 home id              12 u16 away id           14 u8, 15 u8 goals home, away
//   16 u8 played                17 u16, 19 u16 the two carried numbers
//   21 u16 venue                23 u8 extra time allowed 24 u8 golden goal
//   25 u8 extra time played     26 u8, 27 u8 extra-time goals
//   28 u8 winner required       29 u8 reserved rule      30 u8 reserved value
//   31 u8 shoot-out played      32 u8, 33 u8 shoot-out goals
//   34 u16 n                    36 n x 8 bytes of events
//   B = 36 + 8n: i32 capacity, attendance, price, home share, away share,
//   receipts, snow, rain, temperature; B+36 u8 pitch; B+37 u8 night;
//   B+38 u8 forced night; B+39 u16, B+41 u16 match counters; B+43 4 x i32
//   attendance arguments; B+59 3 x u16 best players; B+65 i32 substitutes;
//   B+69 4 x i32 rules; B+85 i32 k; B+89 k x 6 bytes of incidents;
//   G = B+89+6k: u16 number; G+2 i32 h; G+6 h x 70 bytes; then i32 a and a x 70 bytes.
//
// Online forms keep that order with groups left out (see EFormaPartido).
#include <utility>

#include "core/contexto.h"
#include "core/partido.h"
#include "platform/lienzo/flujo.h"

namespace {

EFormaPartido (*g_pClasificador)(const void* clase) = nullptr;

constexpr int kFallo = CNXStream::kErrorCorto;

uint8_t Bandera(uint8_t valor)
{
    return valor ? 1 : 0;
}

// What remains to be read; a count that needs more bytes than that cannot be right.
int32_t Restante(const CNXInputStream& f)
{
    const int32_t r = f.GetSize() - f.GetPosition();
    return r > 0 ? r : 0;
}

void ComprobarCuenta(const CNXInputStream& f, int64_t cuenta, int64_t maximo, int64_t bytesPorEntrada)
{
    if (cuenta < 0 || cuenta > maximo || cuenta * bytesPorEntrada > Restante(f))
        throw kFallo;
}

uint8_t ByteTerreno(int32_t terreno)
{
    return terreno == 0 || terreno == 2 || terreno == 3 || terreno == 4 ? static_cast<uint8_t>(terreno) : 1;
}

void EscribirEventos(CNXOutputStream& f, const CListaEventosPartido& eventos)
{
    const int n = eventos.GetNum() > CPartido::kMaxEventos ? CPartido::kMaxEventos : eventos.GetNum();
    f.WriteOrThrow(static_cast<uint16_t>(n));
    for (int i = 0; i < n; ++i) {
        const CEventoPartido& e = eventos[i];
        const uint8_t tipo = e.m_nTipo >= 0 && e.m_nTipo <= CEventoPartido::kPenalti ? static_cast<uint8_t>(e.m_nTipo) : 0;
        f.WriteOrThrow(e.m_nGoleador);
        f.WriteOrThrow(e.m_nEquipo);
        f.WriteOrThrow(e.m_nPortero);
        f.WriteOrThrow(static_cast<uint8_t>(tipo | (e.m_bPropia ? 0x80 : 0)));
        f.WriteOrThrow(e.m_nMinuto);
    }
}

void LeerEventos(CNXInputStream& f, CListaEventosPartido& eventos)
{
    uint16_t n = 0;
    f.ReadOrThrow(n);
    ComprobarCuenta(f, n, CPartido::kMaxEventos, CPartido::kBytesEvento);
    CListaEventosPartido nuevos(n);
    for (CEventoPartido& e : nuevos) {
        uint8_t tipo = 0;
        f.ReadOrThrow(e.m_nGoleador);
        f.ReadOrThrow(e.m_nEquipo);
        f.ReadOrThrow(e.m_nPortero);
        f.ReadOrThrow(tipo);
        f.ReadOrThrow(e.m_nMinuto);
        e.m_nTipo = (tipo & 0x0F) <= CEventoPartido::kPenalti ? (tipo & 0x0F) : 0;
        e.m_bPropia = (tipo & 0x80) ? 1 : 0;
    }
    eventos = std::move(nuevos);
}

void EscribirEstadisticas(CNXOutputStream& f, const CListaEstadisticasJugador& lista)
{
    f.WriteOrThrow(static_cast<int32_t>(lista.GetNum()));
    for (const CEstadisticasPartidoJugador& e : lista) {
        for (uint32_t c : e.m_Estadisticas.m_anContador)
            f.WriteOrThrow(c);
        f.WriteOrThrow(e.m_nIdJugador);
    }
}

void LeerEstadisticas(CNXInputStream& f, CListaEstadisticasJugador& lista)
{
    int32_t n = 0;
    f.ReadOrThrow(n);
    ComprobarCuenta(f, n, CPartido::kMaxEstadisticas, CPartido::kBytesEstadisticas);
    CListaEstadisticasJugador nuevas(n);
    for (CEstadisticasPartidoJugador& e : nuevas) {
        for (uint32_t& c : e.m_Estadisticas.m_anContador)
            f.ReadOrThrow(c);
        f.ReadOrThrow(e.m_nIdJugador);
    }
    lista = std::move(nuevas);
}

}  // namespace

EFormaPartido FormaPartidoActual()
{
    if (!CContextoJuego::m_bPartidaOnline)
        return EFormaPartido::Completa;
    const void* clase = CContextoJuego::m_pClaseOnlineActual;
    if (!clase)
        return EFormaPartido::Completa;
    return g_pClasificador ? g_pClasificador(clase) : EFormaPartido::Resumen;
}

void InstalarClasificadorFormaPartido(EFormaPartido (*clasificador)(const void* clase))
{
    g_pClasificador = clasificador;
}

void CPartido::Guardar(CNXOutputStream& f) const
{
    Guardar(f, FormaPartidoActual());
}

void CPartido::Cargar(CNXInputStream& f)
{
    Cargar(f, FormaPartidoActual());
}

void CPartido::Guardar(CNXOutputStream& f, EFormaPartido forma) const
{
    if (!f.IsOpen())
        throw kFallo;
    if (forma == EFormaPartido::Ninguna)
        return;
    const bool completa = forma == EFormaPartido::Completa;
    const bool clasificacion = forma == EFormaPartido::Clasificacion;

    f.WriteOrThrow(Bandera(m_bCampoNeutral));
    if (completa) {
        f.WriteOrThrow(Bandera(m_bVer));
        f.WriteOrThrow(m_nCambiosDia);
    }
    if (!clasificacion) {
        f.WriteOrThrow(m_nIdaLocal);
        f.WriteOrThrow(m_nIdaVisitante);
        f.WriteOrThrow(m_nIdaLocal2);
        f.WriteOrThrow(m_nIdaVisitante2);
    }
    f.WriteOrThrow(m_nLocal);
    f.WriteOrThrow(m_nVisitante);
    f.WriteOrThrow(m_nGolesLocal);
    f.WriteOrThrow(m_nGolesVisitante);
    f.WriteOrThrow(Bandera(m_bJugado));
    if (clasificacion)
        return;
    if (completa) {
        f.WriteOrThrow(m_nDato1);
        f.WriteOrThrow(m_nDato2);
    }
    f.WriteOrThrow(m_nEstadio);
    f.WriteOrThrow(Bandera(m_bProrroga));
    f.WriteOrThrow(Bandera(m_bGolDeOro));
    f.WriteOrThrow(Bandera(m_bProrrogaJugada));
    f.WriteOrThrow(m_nGolesProrrogaLocal);
    f.WriteOrThrow(m_nGolesProrrogaVisitante);
    f.WriteOrThrow(Bandera(m_bPenaltis));
    f.WriteOrThrow(Bandera(m_bReglaReservada));
    f.WriteOrThrow(m_nReservado);
    f.WriteOrThrow(Bandera(m_bPenaltisJugados));
    f.WriteOrThrow(m_nPenaltisLocal);
    f.WriteOrThrow(m_nPenaltisVisitante);
    if (forma == EFormaPartido::Resumen)
        return;
    EscribirEventos(f, m_aEventos);
    if (!completa)
        return;

    f.WriteOrThrow(m_nAforo);
    f.WriteOrThrow(m_nAsistencia);
    f.WriteOrThrow(m_nPrecio);
    f.WriteOrThrow(m_nAficionLocal);
    f.WriteOrThrow(m_nAficionVisitante);
    f.WriteOrThrow(m_nTaquilla);
    f.WriteOrThrow(m_nNieve);
    f.WriteOrThrow(m_nLluvia);
    f.WriteOrThrow(m_nTemperatura);
    f.WriteOrThrow(ByteTerreno(m_nTerreno));
    f.WriteOrThrow(Bandera(m_bNoche));
    f.WriteOrThrow(m_nNocheForzada);
    f.WriteOrThrow(m_nContadorLocal);
    f.WriteOrThrow(m_nContadorVisitante);
    for (int32_t v : m_anTaquilla)
        f.WriteOrThrow(v);
    f.WriteOrThrow(m_nMejorJugador);
    f.WriteOrThrow(m_nMejorLocal);
    f.WriteOrThrow(m_nMejorVisitante);
    f.WriteOrThrow(m_nSuplentes);
    for (int32_t v : m_anReglas)
        f.WriteOrThrow(v);
    f.WriteOrThrow(static_cast<int32_t>(m_aIncidencias.GetNum()));
    for (const CIncidenciaPartido& i : m_aIncidencias) {
        const uint8_t tipo = i.m_nTipo >= 0 && i.m_nTipo <= 2 ? static_cast<uint8_t>(i.m_nTipo) : 3;
        f.WriteOrThrow(tipo);
        f.WriteOrThrow(i.m_nMinuto);
        f.WriteOrThrow(i.m_nEquipo);
        f.WriteOrThrow(i.m_nJugador);
    }
    f.WriteOrThrow(m_nNumero);
    EscribirEstadisticas(f, m_aEstadisticasLocal);
    EscribirEstadisticas(f, m_aEstadisticasVisitante);
}

void CPartido::Cargar(CNXInputStream& f, EFormaPartido forma)
{
    if (!f.IsOpen())
        throw kFallo;
    if (forma == EFormaPartido::Ninguna)
        return;
    const bool completa = forma == EFormaPartido::Completa;
    const bool clasificacion = forma == EFormaPartido::Clasificacion;
    uint8_t b = 0;
    // A flag is set by the byte 1; the golden goal and the night by any non-zero byte.
    auto bandera = [&f, &b](uint8_t& campo) {
        f.ReadOrThrow(b);
        campo = b == 1 ? 1 : 0;
    };
    auto banderaAmplia = [&f, &b](uint8_t& campo) {
        f.ReadOrThrow(b);
        campo = b != 0 ? 1 : 0;
    };

    bandera(m_bCampoNeutral);
    if (completa) {
        bandera(m_bVer);
        f.ReadOrThrow(m_nCambiosDia);
    }
    if (!clasificacion) {
        f.ReadOrThrow(m_nIdaLocal);
        f.ReadOrThrow(m_nIdaVisitante);
        f.ReadOrThrow(m_nIdaLocal2);
        f.ReadOrThrow(m_nIdaVisitante2);
    }
    f.ReadOrThrow(m_nLocal);
    f.ReadOrThrow(m_nVisitante);
    f.ReadOrThrow(m_nGolesLocal);
    f.ReadOrThrow(m_nGolesVisitante);
    bandera(m_bJugado);
    if (clasificacion)
        return;
    if (completa) {
        f.ReadOrThrow(m_nDato1);
        f.ReadOrThrow(m_nDato2);
    }
    f.ReadOrThrow(m_nEstadio);
    bandera(m_bProrroga);
    banderaAmplia(m_bGolDeOro);
    bandera(m_bProrrogaJugada);
    f.ReadOrThrow(m_nGolesProrrogaLocal);
    f.ReadOrThrow(m_nGolesProrrogaVisitante);
    bandera(m_bPenaltis);
    bandera(m_bReglaReservada);
    f.ReadOrThrow(m_nReservado);
    bandera(m_bPenaltisJugados);
    f.ReadOrThrow(m_nPenaltisLocal);
    f.ReadOrThrow(m_nPenaltisVisitante);
    if (forma == EFormaPartido::Resumen)
        return;
    LeerEventos(f, m_aEventos);
    if (!completa)
        return;

    f.ReadOrThrow(m_nAforo);
    f.ReadOrThrow(m_nAsistencia);
    f.ReadOrThrow(m_nPrecio);
    f.ReadOrThrow(m_nAficionLocal);
    f.ReadOrThrow(m_nAficionVisitante);
    f.ReadOrThrow(m_nTaquilla);
    f.ReadOrThrow(m_nNieve);
    f.ReadOrThrow(m_nLluvia);
    f.ReadOrThrow(m_nTemperatura);
    f.ReadOrThrow(b);
    // The writer never gives another value; a damaged byte reads as a normal pitch.
    m_nTerreno = b <= 4 ? b : 1;
    banderaAmplia(m_bNoche);
    f.ReadOrThrow(m_nNocheForzada);
    f.ReadOrThrow(m_nContadorLocal);
    f.ReadOrThrow(m_nContadorVisitante);
    for (int32_t& v : m_anTaquilla)
        f.ReadOrThrow(v);
    f.ReadOrThrow(m_nMejorJugador);
    f.ReadOrThrow(m_nMejorLocal);
    f.ReadOrThrow(m_nMejorVisitante);
    f.ReadOrThrow(m_nSuplentes);
    for (int32_t& v : m_anReglas)
        f.ReadOrThrow(v);

    int32_t k = 0;
    f.ReadOrThrow(k);
    ComprobarCuenta(f, k, kMaxIncidencias, kBytesIncidencia);
    CListaIncidenciasPartido incidencias(k);
    for (CIncidenciaPartido& i : incidencias) {
        uint8_t tipo = 0;
        f.ReadOrThrow(tipo);
        f.ReadOrThrow(i.m_nMinuto);
        f.ReadOrThrow(i.m_nEquipo);
        f.ReadOrThrow(i.m_nJugador);
        i.m_nTipo = tipo <= 2 ? tipo : 0;
    }
    m_aIncidencias = std::move(incidencias);
    f.ReadOrThrow(m_nNumero);
    LeerEstadisticas(f, m_aEstadisticasLocal);
    LeerEstadisticas(f, m_aEstadisticasVisitante);
}

bool CPartido::GuardarRegistro(CNXOutputStream& f) const
{
    if (!f.IsOpen())
        return false;
    const int32_t inicio = f.GetPosition();
    try {
        Guardar(f, EFormaPartido::Completa);
    } catch (int) {
        f.Seek(inicio);
        return false;
    }
    return true;
}

bool CPartido::CargarRegistro(CNXInputStream& f)
{
    if (!f.IsOpen())
        return false;
    const int32_t inicio = f.GetPosition();
    try {
        Cargar(f, EFormaPartido::Completa);
    } catch (int) {
        f.Seek(inicio);
        return false;
    }
    return true;
}
