// The German league base: deciders kept by the divisions, their dates and texts, the update file,
// the pages, the pictures and the colours.
#include "competitions/alemania/bundesbase.h"

#include <cstring>
#include <memory>

#include "competitions/actualizacion.h"
#include "competitions/enlacepantallascomp.h"
#include "core/registroflujo.h"
#include "texts/tx_comp.h"

namespace {
bool BundesBaseJuega(const CPartido& p, uint32_t equipo)
{
    return equipo != 0 && (p.m_nLocal == equipo || p.m_nVisitante == equipo);
}
}  // namespace

CBundesBase::CBundesBase(const int32_t& id) : CLigaBase(id) {}

CBundesBase::~CBundesBase()
{
    BorrarDesempates();
}

void CBundesBase::BorrarDesempates()
{
    for (CDesempate& d : m_aDesempates) {
        delete d.m_pPartido;
        d.m_pPartido = nullptr;
    }
}

bool CBundesBase::PrepararTemporada(bool liberar)
{
    for (int i = 0; i < kMaxDesempates; ++i)
        if (!ConservaDesempate(i)) {
            delete m_aDesempates[i].m_pPartido;
            m_aDesempates[i].m_pPartido = nullptr;
        }
    if (PrepararCalendario(liberar))
        return true;
    PrepararCalendario(true);
    return false;
}

CPartido* CBundesBase::NuevoDesempate(int i, uint16_t local, uint16_t visitante, int32_t aforoMinimo,
                                      const CNXDate& fecha)
{
    CDesempate& d = m_aDesempates[i];
    delete d.m_pPartido;
    d.m_pPartido = nullptr;
    d.m_pPartido = CrearDesempate(local, visitante, this, aforoMinimo, fecha, m_FechaReserva, d.m_Fecha);
    return d.m_pPartido;
}

uint16_t CBundesBase::JugarDesempateSiToca(int i, const CNXDate& fecha, bool preparar, bool& jugado, uint16_t& perdedor)
{
    CDesempate& d = m_aDesempates[i];
    jugado = false;
    perdedor = 0;
    if (!d.m_pPartido || !JugarDesempate(*d.m_pPartido, d.m_Fecha, fecha, preparar))
        return 0;
    jugado = true;
    m_nJornadaEnJuego = -1;
    if (preparar)
        return 0;
    const CPartido& p = *d.m_pPartido;
    const bool ganaLocal = p.Ganador() == 1;
    const uint16_t ganador = ganaLocal ? p.m_nLocal : p.m_nVisitante;
    perdedor = ganaLocal ? p.m_nVisitante : p.m_nLocal;
    delete d.m_pPartido;
    d.m_pPartido = nullptr;
    return ganador;
}

void CBundesBase::EscribirDesempate(CNXOutputStream& f, int i) const
{
    const CDesempate& d = m_aDesempates[i];
    f.WriteOrThrow(static_cast<uint8_t>(d.m_pPartido ? 1 : 0));
    if (d.m_pPartido)
        d.m_pPartido->Guardar(f);
    d.m_Fecha.Escribir(f);
}

void CBundesBase::LeerDesempate(CNXInputStream& f, int i)
{
    CDesempate& d = m_aDesempates[i];
    uint8_t hay = 0;
    f.ReadOrThrow(hay);
    delete d.m_pPartido;
    d.m_pPartido = nullptr;
    if (hay == 1) {
        auto p = std::make_unique<CPartido>();
        p->Cargar(f);
        d.m_pPartido = p.release();
    } else if (hay != 0) {
        throw 1;
    }
    d.m_Fecha.Leer(f);
}

// ---- Root answers ----

char* CBundesBase::DescribirFecha(int32_t n, const CNXDate& fecha, char* buffer, int tam)
{
    if (char* r = CLigaBase::DescribirFecha(n, fecha, buffer, tam))
        return r;
    if (!buffer || tam <= 0)
        return nullptr;
    for (int i = 0; i < m_nNumDesempates; ++i)
        if (!ConservaDesempate(i) && m_aDesempates[i].m_pPartido && m_aDesempates[i].m_Fecha == fecha) {
            const char* texto = tx_comp::TX_DESEMPATE;
            const size_t largo = std::strlen(texto);
            if (largo >= static_cast<size_t>(tam))
                return nullptr;
            std::memcpy(buffer, texto, largo + 1);
            return buffer;
        }
    return nullptr;
}

bool CBundesBase::BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam)
{
    if (CLigaBase::BuscarPartido(pPartido, fecha, equipo, texto, tam))
        return true;
    for (int i = 0; i < m_nNumDesempates; ++i) {
        if (ConservaDesempate(i))
            continue;
        CDesempate& d = m_aDesempates[i];
        if (!d.m_pPartido || !(d.m_Fecha == fecha) || !BundesBaseJuega(*d.m_pPartido, equipo))
            continue;
        const bool escrito = DescribirFecha(0, fecha, texto, tam) != nullptr;
        pPartido = escrito ? d.m_pPartido : nullptr;
        return escrito;
    }
    return false;
}

bool CBundesBase::TienePartido(const CNXDate& fecha, uint32_t equipo)
{
    if (CLigaBase::TienePartido(fecha, equipo))
        return true;
    for (int i = 0; i < m_nNumDesempates; ++i) {
        if (ConservaDesempate(i))
            continue;
        const CDesempate& d = m_aDesempates[i];
        if (d.m_pPartido && d.m_Fecha == fecha && BundesBaseJuega(*d.m_pPartido, equipo))
            return true;
    }
    return false;
}

int CBundesBase::GetNumFechas()
{
    return CLigaBase::GetNumFechas() + 1;
}

const CNXDate* CBundesBase::GetFecha(int indice)
{
    const int base = CLigaBase::GetNumFechas();
    if (indice == base)
        return &m_FechaReserva;
    return CLigaBase::GetFecha(indice);
}

CNXDate& CBundesBase::GetPrimeraFecha(CNXDate& fecha)
{
    CLigaBase::GetPrimeraFecha(fecha);
    for (int i = 0; i < m_nNumDesempates; ++i)
        if (!ConservaDesempate(i) && m_aDesempates[i].m_pPartido && m_aDesempates[i].m_Fecha < fecha)
            fecha = m_aDesempates[i].m_Fecha;
    return fecha;
}

CNXDate& CBundesBase::GetUltimaFecha(CNXDate& fecha)
{
    CLigaBase::GetUltimaFecha(fecha);
    for (int i = 0; i < m_nNumDesempates; ++i)
        if (!ConservaDesempate(i) && m_aDesempates[i].m_pPartido && fecha < m_aDesempates[i].m_Fecha)
            fecha = m_aDesempates[i].m_Fecha;
    return fecha;
}

bool CBundesBase::TerminadaEn(const CNXDate& fecha)
{
    return TemporadaTerminada() && CCompeticion::TerminadaEn(fecha);
}

bool CBundesBase::LeerActualizacion()
{
    std::unique_ptr<CBundesBase> prueba(CrearVacia());
    return LeerActualizacionEtiquetada(*this, Etiqueta(), Prefijo(), m_nNumeroFichero,
                                       [](CCompeticion& c) { static_cast<CBundesBase&>(c).PrepararTemporada(false); },
                                       prueba.get());
}

bool CBundesBase::EscribirActualizacion()
{
    if (!::EscribirActualizacion(*this, Prefijo(), m_nNumeroFichero))
        return false;
    return PrepararTemporada(true);
}

CPaginaCompeticion* CBundesBase::CrearPaginaPrincipal(int grupo)
{
    return PantallasComp::CrearPaginaResultados(this, grupo);
}

CPaginaBase* CBundesBase::CrearPaginaClasificacion(int grupo)
{
    return PantallasComp::CrearPagina(this, ETipoPaginaComp::kClasificacion, grupo);
}

CPaginaBase* CBundesBase::CrearPaginaFinTemporada(int grupo)
{
    if (!TemporadaTerminada())
        return nullptr;
    return PantallasComp::CrearPagina(this, ETipoPaginaComp::kFinTemporada, grupo);
}

const char* CBundesBase::GetImagenTrofeoMedia(int)
{
    return "Graficos\\copas\\med\\liga alemana med.bmp";
}

const char* CBundesBase::GetImagenTrofeoMini(int)
{
    return "Graficos\\copas\\mini\\liga alemana mini.bmp";
}

const char* CBundesBase::GetImagenTrofeoGrande(int)
{
    return "Graficos\\copas\\big\\liga alemana big.bmp";
}

const char* CBundesBase::GetImagenCalendarioMini(int)
{
    return "Graficos\\copas\\calendario\\mini\\liga alemana calendario.bmp";
}

const char* CBundesBase::GetImagenCalendarioGrande(int)
{
    return "Graficos\\copas\\calendario\\big\\liga alemana calendario big.bmp";
}

const char* CBundesBase::GetImagenResultados(int)
{
    return "Graficos\\copas\\resultado_competiciones\\r_liga alemana.bmp";
}

const char* CBundesBase::GetImagenCampeon(int)
{
    return "graficos\\campeon\\ligaale_es_fon.jpg";
}

CEsquemaColores& CBundesBase::GetEsquemaColores(CEsquemaColores& esquema)
{
    static constexpr uint32_t kColoresAlemania[CEsquemaColores::kNumColores] = {
        0xA6CAF0, 0, 0x80, 0xFFFFFF, 0xC8DCF0, 0, 0x7593BB, 0x1E3462, 0xA0B4C8, 0x3B5582, 0xFFFFFF, 0xFFFFFF, 0x7593BB, 0x80};
    for (int i = 0; i < CEsquemaColores::kNumColores; ++i)
        esquema.m_anColor[i] = kColoresAlemania[i];
    return esquema;
}
