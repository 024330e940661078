// The summer tournaments of the Spanish pre-season: the family base (ids, tags, update files,
// names, pictures, record frame, season change) and the one-match trophies.
#pragma once
#include <cstdint>

#include "competitions/competicionungrupo.h"
#include "competitions/imagenescompeticion.h"
#include "competitions/miembroscomunes.h"
#include "core/fecha.h"
#include "core/partido.h"

// The constants of one member of the family.
struct CMiembroVerano {
    int32_t m_nId;
    const char* m_szEtiqueta;  // record tag letters (the byte 0x1A follows)
    const char* m_szPrefijo;   // update-file prefix, shared by several members
    uint8_t m_nNivel;          // last byte of the descriptor
    const char* const* m_ppNombre;
    const char* const* m_ppNombreCorto;
    CImagenesCompeticion m_Imagenes;  // no draw picture
    uint16_t m_nAnfitrion;
    uint16_t m_anInvitados[3];  // 0 = none
    uint8_t m_anFechas[3][2];   // day, month (year 2000); unused dates 0
    bool m_bCambios6;           // six substitutes and substitutions per side (one-match trophies)
    bool m_bTextoSubcampeon;    // level 1 reads the runner-up text
};

namespace MiembrosVerano {
// The member of that id (8001..8012); null for any other.
const CMiembroVerano* Buscar(int32_t id);
// The member's date of that index in the season under way.
CNXDate Fecha(const CMiembroVerano& m, int indice);
}  // namespace MiembrosVerano

class CTorneoVerano : public CCompeticionUnGrupo {
public:
    explicit CTorneoVerano(const CMiembroVerano& miembro);
    const CMiembroVerano& Miembro() const { return m_miembro; }
    uint16_t Anfitrion() const { return m_miembro.m_nAnfitrion; }
    uint16_t NumeroFichero() const { return m_nNumeroFichero; }

    // Drops the matches and, unless only releasing, makes fresh ones with the record defaults.
    virtual void RenovarPartidos(bool soloLiberar) = 0;
    virtual void Reiniciar(uint16_t numeroFichero) = 0;

    bool CambioTemporada(int32_t nIgnorado, bool bPrimeraPasada, void** ppTraspaso) override;
    KLB_RESPUESTAS_NOMBRE
    KLB_RESPUESTAS_REGISTRO
    int GetNumGrupos() override { return 1; }
    bool EsPaisExtranjero(uint32_t pais) override;
    KLB_RESPUESTAS_SANCIONES
    const CImagenesCompeticion* Imagenes() const override { return &m_miembro.m_Imagenes; }
    CEsquemaColores& GetEsquemaColores(CEsquemaColores& esquema) override;

protected:
    // The shape's record body after the tag: written, or read and installed only when whole.
    virtual void GuardarCuerpo(CNXOutputStream& f) = 0;
    virtual void CargarCuerpo(CNXInputStream& f) = 0;
    virtual bool TienePartidos() const = 0;
    // What the shape clears at the season change once the matches are renewed.
    virtual void NuevaTemporada() = 0;
    // The id of the competition being processed (this one when none is set).
    int32_t IdActual() const;
    // Prepares (with both clubs present) or plays a match.
    static void JugarPartido(CPartido& p, bool preparar);
    // The prepare pass of a day of the tournament: when a club of its matches on `fecha` (the n
    // matches given, those of that day not yet played between two clubs) plays another
    // competition that day, every one of the `numFechas` dates from `fecha` on moves to the first
    // later day on which those clubs are free, gaps kept. True when they moved.
    bool AplazarDia(const CNXDate& fecha, const CPartido* const* partidos, int n, CNXDate* fechas, int numFechas) const;

    const CMiembroVerano& m_miembro;
};

// A host and one invited club, one match at the host's ground, decided on the day.
class CTorneoPartidoUnico : public CTorneoVerano {
public:
    explicit CTorneoPartidoUnico(const CMiembroVerano& miembro);
    ~CTorneoPartidoUnico() override;
    void RenovarPartidos(bool soloLiberar) override;
    void Reiniciar(uint16_t numeroFichero) override;
    bool HayPartido() const { return m_bPartido; }
    CPartido& Partido() { return m_Partido; }
    const CNXDate& Fecha() const { return m_Fecha; }

    bool EstaLista() override;
    char* DescribirFecha(int32_t indice, const CNXDate& fecha, char* buffer, int tam) override;
    KLB_RESPUESTAS_PARTIDOS
    KLB_RESPUESTAS_ENTRANTES
    int GetNumFechas() override { return 1; }
    const CNXDate* GetFecha(int indice) override;
    CNXDate& GetPrimeraFecha(CNXDate& fecha) override { return fecha = m_Fecha; }
    CNXDate& GetUltimaFecha(CNXDate& fecha) override { return fecha = m_Fecha; }
    KLB_RESPUESTAS_DIA
    int GetNivelObjetivo(uint32_t equipo) override { return GetPuestoActual(equipo); }
    KLB_RESPUESTAS_CIFRAS

    uint16_t m_nInvitado = 0;

protected:
    void GuardarCuerpo(CNXOutputStream& f) override;
    void CargarCuerpo(CNXInputStream& f) override;
    bool TienePartidos() const override { return m_bPartido; }
    void NuevaTemporada() override;

private:
    // The club's goals for and against in the played match; false when it did not play it.
    bool Goles(uint32_t equipo, int& favor, int& contra) const;
    // The record body's fields in order: written from the tournament's own, read into copies.
    template <class Paso>
    static void CamposCuerpo(Paso r, uint16_t& invitado, CPartido& partido, CNXDate& fecha, uint16_t& campeon,
                             uint16_t& subcampeon);

    bool m_bPartido = false;
    CPartido m_Partido;
    CNXDate m_Fecha;
};

// What the tournaments of several matches share: the host and `NumInvitados` invited clubs,
// `NumPartidos` matches over three dates (one each for the first two matches, the third for the
// rest), the entrants, the dates, a club's totals and the record body (invited clubs, matches,
// dates, champion and, where the tournament keeps one, the runner-up).
template <int NumPartidos, int NumInvitados, bool GuardaSubcampeon>
class CTorneoVarios : public CTorneoVerano {
public:
    static constexpr int kNumPartidos = NumPartidos;
    explicit CTorneoVarios(const CMiembroVerano& miembro);
    ~CTorneoVarios() override;
    void RenovarPartidos(bool soloLiberar) override;
    void Reiniciar(uint16_t numeroFichero) override;
    CPartido& Partido(int i) { return m_aPartidos[i]; }
    const CNXDate& FechaIndice(int i) const { return m_aFechas[i < 2 ? i : 2]; }

    bool EstaLista() override;
    bool TienePartido(const CNXDate& fecha, uint32_t equipo) override;
    KLB_RESPUESTAS_ENTRANTES
    int GetNumFechas() override { return 3; }
    const CNXDate* GetFecha(int indice) override { return &m_aFechas[indice == 0 ? 0 : (indice == 1 ? 1 : 2)]; }
    CNXDate& GetPrimeraFecha(CNXDate& fecha) override { return fecha = m_aFechas[0]; }
    CNXDate& GetUltimaFecha(CNXDate& fecha) override { return fecha = m_aFechas[2]; }

    uint16_t m_anInvitados[NumInvitados] = {};

protected:
    void GuardarCuerpo(CNXOutputStream& f) override;
    void CargarCuerpo(CNXInputStream& f) override;
    bool TienePartidos() const override { return m_bPartidos; }
    void NuevaTemporada() override;
    // A club's six figures over the played matches, by the winner of each (so a match settled on
    // penalties is won by one club and lost by the other).
    int Estadistica(uint32_t equipo, int tipo) override
    {
        return MiembrosComunes::EstadisticaPartidos(m_aPartidos, NumPartidos, equipo, tipo);
    }
    // The record body's fields in order: written from the tournament's own, read into copies.
    template <class Paso>
    static void CamposCuerpo(Paso r, uint16_t (&invitados)[NumInvitados], CPartido (&partidos)[NumPartidos],
                             CNXDate (&fechas)[3], uint16_t& campeon, uint16_t& subcampeon);

    bool m_bPartidos = false;
    CPartido m_aPartidos[NumPartidos];
    CNXDate m_aFechas[3];
};

extern template class CTorneoVarios<4, 3, true>;
extern template class CTorneoVarios<3, 2, false>;

// The host and three invited clubs: two drawn semi-finals, the third place and the final.
class CTorneoCuatro : public CTorneoVarios<4, 3, true> {
public:
    using CTorneoVarios::CTorneoVarios;
    // Pairs the semi-finals by two random bits (each 0 or 1), the venue at the host's.
    void Emparejar(int primerBit, int segundoBit);

    char* DescribirFecha(int32_t indice, const CNXDate& fecha, char* buffer, int tam) override;
    bool BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam) override;
    // The champion serves the objective levels only.
    uint16_t GetCampeon() override { return 0; }
    uint16_t GetSubcampeon() override { return 0; }
    uint16_t Campeon() const { return m_nCampeon; }
    uint16_t Subcampeon() const { return m_nSubcampeon; }
    bool ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar) override;
    int GetPuestoActual(uint32_t equipo) override { return GetNivelObjetivo(equipo); }
    int GetNivelObjetivo(uint32_t equipo) override;
    const char* GetTextoNivel(int nivel) override;
};

// The host and two invited clubs, each meeting the others once; a small table names the champion.
class CTorneoTres : public CTorneoVarios<3, 2, false> {
public:
    using CTorneoVarios::CTorneoVarios;
    // The leader of the table over the three matches of these entrants (host first): wins, goal
    // difference, goals for, shoot-out goals; the earlier entrant keeps the lead on a tie.
    static uint16_t Lider(const CPartido* partidos, int nPartidos, const uint16_t* entrantes, int nEntrantes);

    char* DescribirFecha(int32_t indice, const CNXDate& fecha, char* buffer, int tam) override;
    bool BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam) override;
    uint16_t GetSubcampeon() override { return 0; }
    bool ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar) override;
    int GetPuestoActual(uint32_t) override { return 0; }
    const char* GetTextoNivel(int nivel) override;

private:
    void PonerFixtures();
};

#define KLB_MIEMBRO_VERANO(Clase, Forma, id)                                          \
    class Clase : public Forma {                                                      \
    public:                                                                           \
        static constexpr int32_t kId = id;                                            \
        Clase() : Forma(*MiembrosVerano::Buscar(id)) {}                               \
    };

KLB_MIEMBRO_VERANO(CTrofeoTorvel, CTorneoPartidoUnico, 8001)
KLB_MIEMBRO_VERANO(CTrofeoSolvante, CTorneoPartidoUnico, 8002)
KLB_MIEMBRO_VERANO(CTrofeoBarcelona, CTorneoPartidoUnico, 8009)
KLB_MIEMBRO_VERANO(CTrofeoVigo, CTorneoPartidoUnico, 8010)
KLB_MIEMBRO_VERANO(CTrofeoVillaMadrid, CTorneoPartidoUnico, 8011)
KLB_MIEMBRO_VERANO(CTrofeoGijon, CTorneoPartidoUnico, 8012)
KLB_MIEMBRO_VERANO(CTrofeoMorvela, CTorneoCuatro, 8004)
KLB_MIEMBRO_VERANO(CTrofeoValderno, CTorneoCuatro, 8005)
KLB_MIEMBRO_VERANO(CTrofeoSalineros, CTorneoCuatro, 8006)
KLB_MIEMBRO_VERANO(CTrofeoPalma, CTorneoCuatro, 8007)
KLB_MIEMBRO_VERANO(CTrofeoNaranja, CTorneoTres, 8003)
KLB_MIEMBRO_VERANO(CTrofeoLinea, CTorneoTres, 8008)

// A new member of that id (8001..8012) as the factory builds it; null for another id.
CCompeticion* CrearTorneoVerano(int32_t id);
