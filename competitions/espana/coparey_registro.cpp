// The Spanish cup's saved record, its update file and its season change.
#include <new>

#include "competitions/actualizacion.h"
#include "competitions/entorno.h"
#include "competitions/espana/coparey.h"
#include "competitions/idscompeticion.h"
#include "competitions/listacompeticiones.h"
#include "core/registroflujo.h"
#include "platform/lienzo/excepcion.h"

namespace {
constexpr char kPrefijoRey[] = "CREY_";
constexpr int kMinParticipantesRey = 16;  // room for a team in every round
}  // namespace

bool CCopaRey::Guardar(CNXOutputStream& f)
{
    if (!m_bDatos || !m_bParticipantesListos)
        return false;
    return IntentarRegistro(f, [&] {
        EscribirEtiqueta(f, kEtiqueta, 4);
        f.WriteOrThrow(static_cast<uint8_t>(m_nFase & 0xFF));
        f.WriteOrThrow(static_cast<uint8_t>(m_bParticipantesListos ? 1 : 0));
        f.WriteOrThrow(static_cast<uint8_t>(m_bInscripcionHumanosHecha ? 1 : 0));
        f.WriteOrThrow(m_nNumParticipantes);
        EscribirTabla(f, m_anReservado);
        for (uint16_t v : m_aParticipantes)
            f.WriteOrThrow(v);
        for (const CRondaCopaRey& r : m_aRondas) {
            f.WriteOrThrow(r.m_nNumEquipos);
            for (int i = 0; i < r.m_nNumEquipos; ++i)
                f.WriteOrThrow(r.m_aEquipos[i]);
            for (int i = 0; i < r.m_nNumEquipos; ++i)
                r.m_aPartidos[i].Guardar(f);
            r.m_Fecha1.Escribir(f);
            r.m_Fecha2.Escribir(f);
            f.WriteOrThrow(r.m_bJugada1);
            f.WriteOrThrow(r.m_bJugada2);
        }
        f.WriteOrThrow(m_anFinalistas[0]);
        f.WriteOrThrow(m_anFinalistas[1]);
        m_Final.Guardar(f);
        m_FechaFinal.Escribir(f);
        f.WriteOrThrow(m_nCampeon);
        f.WriteOrThrow(m_nSubcampeon);
        f.WriteOrThrow(m_nReservadoCola);
        if (!f.IsOK())
            throw 1;
        f.WriteOrThrow(static_cast<uint8_t>(m_bHayExtra ? 1 : 0));
        if (m_bHayExtra)
            m_PartidoExtra.Guardar(f);
        m_FechaExtra.Escribir(f);
    });
}

bool CCopaRey::Cargar(CNXInputStream& f)
{
    if (!m_bDatos || !m_bParticipantesListos)
        return false;
    return IntentarRegistro(f, [&] {
        LeerEtiqueta(f, kEtiqueta, 4);
        uint8_t fase = 0, listos = 0, inscripcion = 0;
        f.ReadOrThrow(fase);
        f.ReadOrThrow(listos);
        f.ReadOrThrow(inscripcion);
        if (fase > kFaseNueva)
            throw 1;
        uint16_t n = 0;
        f.ReadOrThrow(n);
        // A count the rounds cannot hold, or more ids than the record has bytes, sizes nothing.
        if (n < kMinParticipantesRey || n > kMaxParticipantes || (n & 1) ||
            f.GetSize() - f.GetPosition() < 8 + 2 * static_cast<int32_t>(n))
            throw 1;
        uint16_t reservado[4] = {};
        for (uint16_t& v : reservado)
            f.ReadOrThrow(v);
        m_nNumParticipantes = n;
        if (!PrepararDatos(false))
            throw 1;
        for (uint16_t& v : m_aParticipantes)
            f.ReadOrThrow(v);
        m_bParticipantesListos = 1;
        for (int r = 0; r < kNumRondas; ++r) {
            CRondaCopaRey& ronda = m_aRondas[r];
            uint16_t c = 0;
            f.ReadOrThrow(c);
            if (c > ronda.m_aEquipos.GetNum())
                throw 1;
            ronda.m_nNumEquipos = c;
            for (int i = 0; i < c; ++i)
                f.ReadOrThrow(ronda.m_aEquipos[i]);
            for (int i = 0; i < c; ++i)
                ronda.m_aPartidos[i].Cargar(f);
            ronda.m_Fecha1.Leer(f);
            ronda.m_Fecha2.Leer(f);
            uint8_t j1 = 0, j2 = 0;
            f.ReadOrThrow(j1);
            f.ReadOrThrow(j2);
            ronda.m_bJugada1 = j1 == 1 ? 1 : 0;
            ronda.m_bJugada2 = j2 == 1 ? 1 : 0;
        }
        f.ReadOrThrow(m_anFinalistas[0]);
        f.ReadOrThrow(m_anFinalistas[1]);
        m_Final.Cargar(f);
        m_FechaFinal.Leer(f);
        f.ReadOrThrow(m_nCampeon);
        f.ReadOrThrow(m_nSubcampeon);
        f.ReadOrThrow(m_nReservadoCola);
        if (!f.IsOK())
            throw 1;
        uint8_t extra = 0;
        f.ReadOrThrow(extra);
        m_bHayExtra = extra == 1;
        m_PartidoExtra = CPartido();
        if (m_bHayExtra)
            m_PartidoExtra.Cargar(f);
        m_FechaExtra.Leer(f);
        m_nFase = fase;
        m_bInscripcionHumanosHecha = inscripcion == 1 ? 1 : 0;
        for (int i = 0; i < 4; ++i)
            m_anReservado[i] = reservado[i];
    });
}

bool CCopaRey::LeerActualizacion()
{
    static thread_local bool abierto = false;
    abierto = false;
    const bool leido = ::LeerActualizacion(*this, kPrefijoRey, m_nNumeroFichero, [](CCompeticion& c) {
        abierto = true;
        static_cast<CCopaRey&>(c).PrepararDatos(false);
        static_cast<CCopaRey&>(c).m_bParticipantesListos = 1;
    });
    if (abierto)
        return leido;
    if (!m_bParticipantesListos || !m_bDatos)
        return false;
    for (CRondaCopaRey& r : m_aRondas)
        for (uint16_t& t : r.m_aEquipos)
            t = 0;
    m_anFinalistas[0] = m_anFinalistas[1] = 0;
    m_nReservadoCola = 0;
    m_nFase = kFaseNueva;
    return true;
}

bool CCopaRey::EscribirActualizacion()
{
    if (!::EscribirActualizacion(*this, kPrefijoRey, m_nNumeroFichero))
        return false;
    PrepararDatos(true);
    return true;
}

bool CCopaRey::CambioTemporada(int32_t, bool bPrimeraPasada, void** ppTraspaso)
{
    // The marker is released whatever the answer: the second pass runs once.
    return CambioConMarca(bPrimeraPasada, ppTraspaso, 1, [this] { return PasarACopaNueva(); });
}

bool CCopaRey::PasarACopaNueva()
{
    CListaCompeticiones* lista = Entorno::Competiciones();
    if (!lista)
        return false;
    for (int32_t id : {IdComp::kLiga1, IdComp::kLiga2, IdComp::kLiga2B})
        if (!lista->Existe(id) || !lista->EstaCargada(id))
            return false;
    if (!lista->CopasEuropeasCargadas())
        return false;
    PrepararDatos(true);
    m_nFase = kFaseNueva;
    m_nCampeon = m_nSubcampeon = 0;
    m_anReservado[3] = 0;
    m_nReservadoCola = 0;
    m_bParticipantesListos = 0;
    m_bInscripcionHumanosHecha = 0;
    const bool hecho = ElegirParticipantes(true);
    PonerFechasFijas();
    return hecho;
}
