// CEntrenador and CContratoEntrenador: the archive entry, the saved form, contracts and job changes.
#include "core/entrenador.h"

#include <algorithm>
#include <cstring>

#include "core/claves.h"
#include "core/contexto.h"
#include "core/enlaceclub.h"
#include "core/enlacecompeticiones.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "core/humanoequipo.h"
#include "core/registroflujo.h"
#include "platform/win/cadenas.h"
#include "platform/lienzo/flujo.h"
#include "texts/tx_KLBWinficharentranador.h"

namespace {

// Keeps a coach's archive entry, his saved record and his contract, and carries out his moves
// between clubs. Leer and Escribir handle the archive form, whose name is under the text key;
// Grabar and Cargar handle the fuller saved form, with ratings and contract. Incorporar and Dejar
// change the coach himself, while IncorporarManager and DespedirManager wrap them with the team's
// office and the manager list. Loads build the new values aside and take them over only when the
// stream reports no error.
float Acotar099(float v)
{
    return v < 0.0f ? 0.0f : (v > 99.0f ? 99.0f : v);
}

}  // namespace

// One year, like any length outside 1 to 5, gives 0.
float PorcentajeContratoEntrenador(uint32_t anos)
{
    switch (anos) {
    case 1: return 0.0f;
    case 2: return 10.0f;
    case 3: return 15.0f;
    case 4: return 20.0f;
    case 5: return 40.0f;
    default: return 0.0f;
    }
}

// Draws a new contract: `n` picks the salary band, and the gap between `r` and `n` sets the
// length. The salary must come first, as the bonuses are shares of it.
void CContratoEntrenador::Generar(float r, int n)
{
    static const float kBase[10] = {6250000.0f,  7500000.0f,  10000000.0f, 12500000.0f, 16250000.0f,
                                    20000000.0f, 45000000.0f, 62500000.0f, 87500000.0f, 125000000.0f};
    if (r <= 0.0f) {
        m_fSalario = 5000000.0f;
    } else {
        // Bands are ten wide, and the clamp keeps a negative `n` or one of 100 and more inside the
        // table. For `n` 37 the band is 3, 12500000; a draw of 15 makes the adjustment 5 per cent
        // and the salary 13125000.
        int tramo = n / 10;
        tramo = tramo < 0 ? 0 : (tramo > 9 ? 9 : tramo);
        const int ajuste = static_cast<int>(Azar(20)) - 10;
        m_fSalario = kBase[tramo] * (1.0f + static_cast<float>(ajuste) / 100.0f);
    }
    const float d = r - static_cast<float>(n);
    // The limits are strict: `r` 60 and `n` 37 give 23 and so 4 years, while a gap of exactly -15
    // gives 2.
    m_nAnos = d > 46.0f ? 5 : (d > 16.0f ? 4 : (d > -15.0f ? 3 : (d > -45.0f ? 2 : 1)));
    m_nAnosRestantes = m_nAnos;
    // The second draw is made only when the first grants the bonus. On a salary of 10000000 a
    // second draw of 5 gives 30 per cent, 3000000.
    m_fPrimaObjetivo = Azar(100) < 70 ? m_fSalario * static_cast<float>(25 + Azar(25)) / 100.0f : 0.0f;
    m_fPrimaNacional = Azar(100) < 50 ? m_fSalario * static_cast<float>(10 + Azar(10)) / 100.0f : 0.0f;
    m_fPrimaInternacional = Azar(100) < 85 ? m_fSalario * static_cast<float>(50 + Azar(10)) / 100.0f : 0.0f;
    m_fPorcentaje = PorcentajeContratoEntrenador(m_nAnos);
}

// True only for the season that uses up the last year. A contract already at 0 returns false, so
// its end is reported once.
bool CContratoEntrenador::CumplirTemporada()
{
    if (m_nAnosRestantes == 0)
        return false;
    --m_nAnosRestantes;
    return m_nAnosRestantes == 0;
}

// One field list serves both writing and reading, so the two orders cannot drift apart; changing
// it changes the saved form.
template <class Paso, class Contrato>
void CContratoEntrenador::Campos(Paso paso, Contrato& c)
{
    paso.Campo(c.m_fSalario);
    paso.Campo(c.m_nAnos);
    paso.Campo(c.m_nAnosRestantes);
    paso.Campo(c.m_fPrimaObjetivo);
    paso.Campo(c.m_fPrimaNacional);
    paso.Campo(c.m_fPrimaInternacional);
    paso.Campo(c.m_fPorcentaje);
}

bool CContratoEntrenador::Escribir(CNXOutputStream& f) const
{
    // Every field is four bytes: once one does not fit, none after it would.
    try {
        Campos(CEscrituraCampos(f), *this);
    } catch (int) {
        return false;
    }
    return !f.HasError();
}

bool CContratoEntrenador::Leer(CNXInputStream& f)
{
    CContratoEntrenador c;
    try {
        Campos(CLecturaCampos(f), c);
    } catch (int) {
        return false;
    }
    if (f.HasError())
        return false;
    *this = c;
    return true;
}

void CEntrenador::Limpiar()
{
    delete[] m_pszNombre;
    *this = CEntrenador();
}

void CEntrenador::SetNombre(const char* nombre)
{
    // The old name is freed before the copy is made, so `nombre` must not point into it.
    delete[] m_pszNombre;
    m_pszNombre = nullptr;
    if (!nombre)
        return;
    const std::size_t largo = std::strlen(nombre);
    m_pszNombre = new char[largo + 1];
    std::memcpy(m_pszNombre, nombre, largo + 1);
}

bool CEntrenador::Leer(CNXInputStream& f)
{
    uint16_t version = 0, id = 0, largo = 0;
    uint8_t corta = 0;
    f.Skip(2);
    f.Read(version);
    f.Read(corta);
    f.Read(id);
    f.Read(largo);
    if (f.HasError())
        return false;
    // The length comes from the file; the bytes are read into a buffer of
    // exactly that size, so a length past the entry fails the read.
    char* nombre = new char[static_cast<std::size_t>(largo) + 1];
    if (f.Read(nombre, largo) != largo) {
        delete[] nombre;
        return false;
    }
    // The key covers only the bytes read; the terminator is added afterwards, in plain form.
    AplicarClaveTextos(nombre, largo);
    nombre[largo] = '\0';
    // Entries below this version in the long form carry extra values. They are read and dropped so
    // that the stream stands at the next entry.
    if (version < kVersionSinExtras && corta == 0) {
        for (int i = 0; i < 7; ++i)
            f.Read();
        uint8_t tipo = 0;
        f.Read(tipo);
        if (tipo == 3)
            f.Read();
        f.Read();
    }
    if (f.HasError()) {
        delete[] nombre;
        return false;
    }
    delete[] m_pszNombre;
    m_pszNombre = nombre;
    m_nId = id;
    return true;
}

bool CEntrenador::Escribir(CNXOutputStream& f, uint16_t version, bool formaCorta) const
{
    const char* nombre = GetNombre();
    const std::size_t largo = std::strlen(nombre);
    // The length field has 16 bits; a longer name is refused before anything is written.
    if (largo > 0xFFFF)
        return false;
    f.Write(uint16_t{0});
    f.Write(version);
    f.Write(static_cast<uint8_t>(formaCorta ? 1 : 0));
    f.Write(static_cast<uint16_t>(m_nId));
    f.Write(static_cast<uint16_t>(largo));
    char buffer[256];
    // The key is applied to a copy, so the coach's own name stays readable. A name of 300 bytes
    // goes out in pieces of 256 and 44.
    for (std::size_t hecho = 0; hecho < largo;) {
        const std::size_t trozo = largo - hecho < sizeof(buffer) ? largo - hecho : sizeof(buffer);
        std::memcpy(buffer, nombre + hecho, trozo);
        AplicarClaveTextos(buffer, static_cast<int>(trozo));
        f.Write(buffer, static_cast<int>(trozo));
        hecho += trozo;
    }
    if (version < kVersionSinExtras && !formaCorta) {
        for (int i = 0; i < 7; ++i)
            f.Write(uint32_t{0});
        // Type 0 tells Leer that the additional value of type 3 does not follow.
        f.Write(uint8_t{0});
        f.Write(uint32_t{0});
    }
    return !f.HasError();
}

bool CEntrenador::Grabar(CNXOutputStream& f) const
{
    const char* nombre = GetNombre();
    // The terminator is counted, so an empty name is saved with length 1 and Cargar can reject 0.
    const std::size_t largo = std::strlen(nombre) + 1;
    if (largo > 0xFFFF)
        return false;
    f.Write(static_cast<uint16_t>(largo));
    f.Write(nombre, static_cast<int>(largo));
    f.Write(m_nId);
    f.Write(m_nPartidos);
    // The step through 16 bits stops sign extension: -1 is saved as 65535, and Cargar's cast to
    // int16_t makes it -1 again.
    f.Write(static_cast<uint32_t>(static_cast<uint16_t>(m_nEquipo)));
    f.Write(m_bAviso);
    f.Write(m_fValoracion);
    f.Write(m_fPuntuacion);
    f.Write(m_fReferencia);
    f.Write(m_bDespedido);
    m_Contrato.Escribir(f);
    f.Write(m_nPuestoInicial);
    return !f.HasError();
}

bool CEntrenador::Cargar(CNXInputStream& f)
{
    uint16_t largo = 0;
    f.Read(largo);
    if (f.HasError() || largo == 0)
        return false;
    char* nombre = new char[largo];
    // The last byte must be the terminator, since the buffer is kept as the name without adding
    // one.
    if (f.Read(nombre, largo) != largo || nombre[largo - 1] != '\0') {
        delete[] nombre;
        return false;
    }
    CEntrenador e;
    uint32_t equipo = 0;
    f.Read(e.m_nId);
    f.Read(e.m_nPartidos);
    f.Read(equipo);
    f.Read(e.m_bAviso);
    f.Read(e.m_fValoracion);
    f.Read(e.m_fPuntuacion);
    f.Read(e.m_fReferencia);
    f.Read(e.m_bDespedido);
    e.m_Contrato.Leer(f);
    f.Read(e.m_nPuestoInicial);
    if (f.HasError()) {
        delete[] nombre;
        return false;
    }
    e.m_nEquipo = static_cast<int16_t>(equipo);
    e.m_bAviso = e.m_bAviso ? 1 : 0;
    e.m_bDespedido = e.m_bDespedido ? 1 : 0;
    delete[] m_pszNombre;
    *this = e;
    // Set after the assignment, which would otherwise overwrite it with the name field of `e`.
    m_pszNombre = nombre;
    e.m_pszNombre = nullptr;
    return true;
}

// The running score and the reference restart from the rating; the match count and contract carry
// on.
void CEntrenador::NuevaTemporada()
{
    m_fPuntuacion = m_fValoracion;
    m_fReferencia = m_fValoracion;
    m_bDespedido = 0;
}

void CEntrenador::Incorporar(CEquipo* equipo)
{
    if (!equipo)
        return;
    m_nEquipo = static_cast<int16_t>(equipo->m_nId);
    m_fPuntuacion = m_fValoracion;
    m_fReferencia = m_fValoracion;
    m_nPartidos = 0;
    // Only the length is drawn anew; salary and bonuses stay as they were.
    m_Contrato.m_nAnos = 1 + Azar(4);
    m_Contrato.m_nAnosRestantes = m_Contrato.m_nAnos;
    m_nPuestoInicial = static_cast<uint32_t>(PuestoActualEnCompeticion(equipo->m_nCompeticion, equipo->m_nId));
    m_bAviso = 0;
    m_bDespedido = 0;
    // Pending job offers of this team to human managers lapse: the club model
    // keeps the offers and runs that step when a coach is hired.
    if (EnlaceClub().m_pOfertasTrabajoCubiertas)
        EnlaceClub().m_pOfertasTrabajoCubiertas(equipo);
}

void CEntrenador::Dejar()
{
    m_nEquipo = kSinEquipo;
    m_bAviso = 0;
    m_bDespedido = 1;
    // Must precede the next two lines, because the new rating is worked out from the old score and
    // the old rating.
    m_fValoracion = ValoracionAlDejar();
    m_fPuntuacion = m_fValoracion;
    m_fReferencia = m_fValoracion;
}

float CEntrenador::ValoracionAlDejar() const
{
    // A rating of 60 with a score of 80 rises by 20 to 80; with a score of 40 it falls by 10 to
    // 50. An equal score also lowers it: 60 and 60 give 45.
    const float cuarto = m_fPuntuacion / 4.0f;
    return Acotar099(m_fPuntuacion > m_fValoracion ? m_fValoracion + cuarto : m_fValoracion - cuarto);
}

std::string CEntrenador::NombreNivel(float valoracion)
{
    // Each level spans ten points, so 73 is level 7; the clamp keeps other values inside the
    // table.
    const int nivel = std::clamp(static_cast<int>(valoracion * 0.1f), 0, 9);
    std::string nombre = tx_KLBWinficharentranador::m_szTablaLevel[nivel];
    while (!nombre.empty() && nombre.back() == '.')
        nombre.pop_back();
    return nombre;
}

void CEntrenador::DespedirManager(CEquipo* equipo)
{
    if (equipo && equipo->m_pOficina) {
        // The index is taken and the history noted while the office still exists and before Dejar
        // changes the coach's team and ratings. Without an office only Dejar runs.
        const uint32_t indice = equipo->GetIndiceManager();
        if (EnlaceClub().m_pAnotarHistorial)
            EnlaceClub().m_pAnotarHistorial(this, equipo);
        delete equipo->m_pOficina;
        equipo->m_pOficina = nullptr;
        CListaManagers* managers = CContextoJuego::m_pListaManagers;
        if (managers && indice < static_cast<uint32_t>(managers->GetNum()))
            (*managers)[static_cast<int>(indice)].m_nEquipo = CManager::kSinEquipo;
    }
    Dejar();
}

void CEntrenador::IncorporarManager(CEquipo* equipo, uint32_t indiceManager)
{
    if (!equipo)
        return;
    Incorporar(equipo);
    // The office comes with the team's manager; the club model gives it its
    // training plans, its spending allowance and clears the manager's offers.
    equipo->AsignarManager(indiceManager);
    equipo->m_pEntrenador = this;
    CListaManagers* managers = CContextoJuego::m_pListaManagers;
    // An index outside the list leaves the managers untouched, but the team has still been given
    // its coach and manager.
    if (managers && indiceManager < static_cast<uint32_t>(managers->GetNum())) {
        CManager& manager = (*managers)[static_cast<int>(indiceManager)];
        manager.m_nEquipo = equipo->m_nId;
        lstrcpyA(manager.m_szNombre, GetNombre());
    }
    // Runs last, when the coach, the team and the manager's entry already refer to the new post.
    if (EnlaceClub().m_pOficinaNueva)
        EnlaceClub().m_pOficinaNueva(equipo, indiceManager);
}
