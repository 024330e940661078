// The world simulator's virtual competitions: what its league and its knock-out cup share (names,
// pictures, colours, the update-file number, no season change) and the two classes.
#pragma once
#include <cstdint>

#include "competitions/bombo.h"
#include "competitions/competicionungrupo.h"
#include "competitions/imagenescompeticion.h"
#include "competitions/jornadascalendario.h"
#include "core/fecha.h"
#include "core/partido.h"
#include "platform/lienzo/lista.h"

class CSimuMundiBase : public CCompeticionUnGrupo {
public:
    explicit CSimuMundiBase(const int32_t& id) : CCompeticionUnGrupo(id) {}

    uint16_t GetNumeroFichero() const { return m_nNumeroFichero; }

    // The variant plays one season: nothing changes, false.
    bool CambioTemporada(int32_t, bool, void**) override { return false; }
    bool EsPaisExtranjero(uint32_t) override { return false; }
    const char* GetTextoIntervalo(int32_t) override;
    const char* GetTextoIntervaloPlural(int32_t) override;
    const CImagenesCompeticion* Imagenes() const override { return ImagenesCompeticion(GetId()); }
    CEsquemaColores& GetEsquemaColores(CEsquemaColores& esquema) override;

protected:
    // The id of the competition being processed (this one when none is set).
    int32_t IdActual() const;
    // Prepares or plays a match; the prepare pass waits for both clubs' records.
    static void JugarPartidoSimu(CPartido& p, bool preparar);

};

// The virtual league: 2 to 20 chosen teams on a fixed calendar of Wednesdays, one round or home
// and away, the standings after every matchday.
class CSimuMundiLiga : public CSimuMundiBase {
public:
    static constexpr int32_t kId = 6004;
    static constexpr char kEtiqueta[] = "SIMUMUNDILIGA";
    static constexpr int kLetrasEtiqueta = 13;
    static constexpr char kPrefijo[] = "SIM_L";
    static constexpr int kNumFechasTabla = 38;
    // Teams of a league at most: the largest the set-up screen offers is 20; a stored count above
    // this is refused before anything is sized for it.
    static constexpr int kMaxEquipos = 64;

    CSimuMundiLiga();
    ~CSimuMundiLiga() override;

    void Inicializar(uint16_t numeroFichero);
    // The set-up screen's choice: the teams and whether each pair meets once. False (nothing
    // kept) without ids, for fewer than two teams or more than kMaxEquipos.
    bool Configurar(int nEquipos, const uint16_t* ids, bool unaVuelta);
    bool ReservarDatos(bool liberar);
    // Builds the round-robin calendar on the date table: only once set up and for an even count.
    bool ConstruirCalendario();

    // ---- Standings over the played matches ----
    CNXDate FechaDeJornada(int jornada) const;
    int JornadaDeFecha(const CNXDate& fecha) const;
    int UltimaJornadaJugada() const;
    void ClasificacionEnFecha(CLista<uint16_t>& lista, const CNXDate& fecha);
    int ClasificacionEnJornada(CLista<uint16_t>& lista, int jornada);
    int PuntosEnJornada(uint32_t equipo, int jornada);

    bool EstaListo() const { return m_bListo != 0; }
    bool UnaVuelta() const { return m_bUnaVuelta != 0; }
    int GetNumJornadasLiga() const { return m_nJornadas; }
    int GetPartidosPorJornada() const { return m_nPorJornada; }
    int GetJornadaActual() const { return m_nJornadaActual; }
    CPartido* Partido(int jornada, int i);
    const CLista<uint16_t>& Inscritos() const { return m_aEquipos; }
    const CLista<uint16_t>& Desempates() const { return m_aDesempate; }
    const CLista<uint16_t>& Orden() const { return m_aOrden; }

    // ---- Root answers ----
    const CDescriptorCompeticion& GetDescriptor() const override;
    char* DescribirFecha(int32_t sub, const CNXDate& fecha, char* buffer, int tam) override;
    KLB_RESPUESTAS_REGISTRO
    KLB_RESPUESTAS_PARTIDOS
    int GetNumEquipos() override { return m_nEquipos; }
    uint16_t GetEquipo(int indice) override;
    bool EsParticipante(uint32_t equipo) override;
    int GetNumFechas() override { return m_nJornadas * m_nPorJornada; }
    const CNXDate* GetFecha(int indice) override;
    int GetPosicion(uint32_t equipo) override;
    int GetPosicionEnJornada(uint32_t equipo, int jornada) override;
    CNXDate& GetPrimeraFecha(CNXDate& fecha) override;
    CNXDate& GetUltimaFecha(CNXDate& fecha) override;
    bool ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar) override;
    int GetPuestoActual(uint32_t equipo) override { return GetPosicion(equipo); }
    const char* GetTextoNivel(int nivel) override;
    int ValorResultado(int nivelLocal, int nivelVisitante, uint32_t equipo) override;
    int GetExpectativa(uint32_t equipo, int nivel) override;
    int GetNumJornadas(int) override { return m_nJornadas; }
    KLB_RESPUESTAS_JORNADAS
    KLB_RESPUESTAS_SANCIONES
    void AlAmonestacionesPartido(CJugador* pJugador, int amonestaciones, int32_t rojas) override;
    void AnadirEstado(char* texto, int32_t, int32_t) override;

private:
    // Exchanges every season datum with another league (a loaded record is installed whole).
    void Intercambiar(CSimuMundiLiga& otra);
    bool CargarRegistro(CNXInputStream& f);
    // The saved record's fields, for both directions (CEscrituraCompeticion, CLecturaCompeticion).
    template <class Paso>
    void CamposRegistro(Paso r);
    int Estadistica(uint32_t equipo, int tipo) override;
    int JornadaAcotada(int jornada) const;  // into 0..matchdays - 1
    // The matchday queries over the calendar, dated whole when it is built.
    CJornadasCalendario Jornadas() const { return {m_aPartidos, m_aFechas, m_nJornadas, m_nPorJornada, true}; }

    uint8_t m_bListo = 0;
    uint8_t m_bUnaVuelta = 0;
    uint16_t m_nEquipos = 0;
    CLista<uint16_t> m_aEquipos;      // set-up order
    CLista<uint16_t> m_aAlfabetico;   // by name
    CLista<uint16_t> m_aDesempate;    // one distinct number 0..10000 per team, the last tie-break
    CLista<uint16_t> m_aReservado;
    CLista<uint16_t> m_aOrden;        // standings after the last played matchday
    int32_t m_nJornadas = 0;
    int32_t m_nPorJornada = 0;
    CLista<CPartido> m_aPartidos;     // [matchday * per matchday + match]
    CLista<CNXDate> m_aFechas;        // parallel to the matches
    int32_t m_nJornadaActual = 0;     // 1-based, the matchday being played
};

// The virtual knock-out cup: 2, 4, 8, 16, 32 or 64 chosen teams from the round that fits their
// number to the final, each round drawn after the previous one, in single matches or two legs.
class CSimuMundiRondas : public CSimuMundiBase {
public:
    static constexpr int32_t kId = 6005;
    static constexpr char kEtiqueta[] = "SIMUMUNDIRONDAS";
    static constexpr int kLetrasEtiqueta = 15;
    // The update file shares the French cup's prefix; the record's tag tells them apart.
    static constexpr char kPrefijo[] = "CFRAN";
    static constexpr int kNumRondas = 6;    // last 64, last 32, last 16, quarter-finals, semi-finals, final
    static constexpr int kFinal = 5;
    static constexpr int kFaseTerminada = 6;
    static constexpr int kFaseSinEmpezar = 7;

    CSimuMundiRondas();
    ~CSimuMundiRondas() override;

    void Inicializar(uint16_t numeroFichero);
    // The set-up screen's choice; answers the ready flag. A count other than 2, 4, 8, 16, 32 or 64
    // releases everything and answers false.
    bool Configurar(int nEquipos, const uint16_t* ids, bool soloIda);
    // Sizes every round for 64 entrants (liberar clear) or releases the rounds and the pool.
    bool ReservarDatos(bool liberar);
    // The draws of a date's prepare pass: rounds 0 to 4 with the draw screen, the final without.
    void SortearRonda(int ronda, const CNXDate& fecha);
    void SortearFinal(const CNXDate& fecha);

    int GetFase() const { return m_nFase; }
    int GetPrimeraRonda() const { return m_nPrimeraRonda; }
    bool EstaListo() const { return m_bListo != 0; }
    bool SoloIda() const { return m_bSoloIda != 0; }
    // Ties of a round: 32 >> ronda.
    static int NumEliminatorias(int ronda) { return ronda >= 0 && ronda < kNumRondas ? 32 >> ronda : 0; }
    CLista<uint16_t>& EquiposRonda(int r) { return m_aEquipos[r]; }
    CLista<CPartido>& PartidosRonda(int r) { return m_aPartidos[r]; }
    const CNXDate& FechaIda(int r, int eliminatoria) const { return m_aIda[r][eliminatoria]; }
    const CNXDate& FechaVuelta(int r, int eliminatoria) const { return m_aVuelta[r][eliminatoria]; }

    // ---- Root answers ----
    const CDescriptorCompeticion& GetDescriptor() const override;
    char* DescribirFecha(int32_t sub, const CNXDate& fecha, char* buffer, int tam) override;
    KLB_RESPUESTAS_REGISTRO
    bool BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam) override;
    int GetNumEquipos() override { return m_Entrantes.GetNum(); }
    uint16_t GetEquipo(int indice) override;
    bool EsParticipante(uint32_t equipo) override;
    KLB_RESPUESTAS_FECHAS
    int GetLimiteExtranjerosPlantilla() override { return 3; }
    const char* GetTextoLimitePlantilla() override { return nullptr; }
    const char* GetTextoLimiteAlineacion() override { return nullptr; }
    KLB_RESPUESTAS_DIA
    int GetRondasSuperadas(uint32_t equipo) override;
    KLB_RESPUESTAS_SANCIONES

private:
    // Draws round r into its matches and shows it (r below the final).
    void Sortear(int ronda, const CNXDate& fecha, bool mostrar);
    bool CargarRegistro(CNXInputStream& f);
    void Intercambiar(CSimuMundiRondas& otra);
    // The saved record's fields, for both directions (CEscrituraCompeticion, CLecturaCompeticion).
    template <class Paso>
    void CamposRegistro(Paso r);
    // The date of match i of round r (first legs, then second legs).
    const CNXDate& FechaPartido(int ronda, int i) const;
    int Estadistica(uint32_t equipo, int tipo) override;

protected:
    int m_nFase = kFaseSinEmpezar;
    int m_nPrimeraRonda = 0;
    uint8_t m_bListo = 0;
    uint8_t m_bSoloIda = 0;
    CBombo m_Entrantes;                    // in set-up order
    CLista<uint16_t> m_aEquipos[kNumRondas];  // 64 >> r slots; 0 = empty
    CLista<CPartido> m_aPartidos[kNumRondas];  // first legs, then second legs
    CLista<CNXDate> m_aIda[kNumRondas];       // per tie
    CLista<CNXDate> m_aVuelta[kNumRondas];
    bool m_bLeyendoFichero = false;
};

namespace SimuMundi {
// Kinds of virtual competition the set-up screen offers.
constexpr int kLigaUnaVuelta = 61;
constexpr int kLigaIdaVuelta = 62;
constexpr int kCopaUnPartido = 63;
constexpr int kCopaIdaVuelta = 64;

// The set-up screen's accept step: the game's list keeps only the chosen competition (the league
// for kinds 61 and 62, the cup for 63 and 64), started up and given the chosen teams. False for
// another kind, or when the list or the competition refuses.
bool AceptarConfiguracion(int tipo, int nEquipos, const uint16_t* ids);
}  // namespace SimuMundi
