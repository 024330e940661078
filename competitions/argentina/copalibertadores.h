// CCopaLibertadores: the South American club cup (id 5004): eight groups of four, two-leg rounds of
// 16, quarter-finals, semi-finals and final, its entrants by country with Argentina's four from the
// first division, and its saved record.
#pragma once
#include <cstdint>

#include "competitions/argentina/interfacesargentina.h"
#include "competitions/argentina/reglasargentina.h"
#include "competitions/clasificadosporpais.h"
#include "competitions/competicionungrupo.h"
#include "competitions/listaids.h"
#include "competitions/liguilla.h"
#include "core/fecha.h"
#include "core/partido.h"

class CCopaLibertadores : public CConReglasArgentina<CCompeticionUnGrupo>, public CConArgentinos, public CConFaseCopa {
public:
    static constexpr int32_t kId = 5004;
    static constexpr char kEtiqueta[] = "CLIBERTADORES";  // saved with the byte 0x1A after it
    static constexpr int kNumRondas = 5;
    // Rounds: 0 groups, 1 round of 16, 2 quarter-finals, 3 semi-finals, 4 final.
    static constexpr int kLiguilla = 0, kOctavos = 1, kCuartos = 2, kSemifinales = 3, kFinal = 4;
    // Phases: the round under way (0 to 4), waiting for the group draw, the final played.
    static constexpr int kFaseEspera = 5;
    static constexpr int kFaseTerminada = 6;
    static constexpr int kNumEntrantes = 32;
    static constexpr int kTamEquipos[kNumRondas] = {32, 16, 8, 4, 2};
    static constexpr int kTamPartidos[kNumRondas] = {96, 16, 8, 4, 2};
    static constexpr int kNumJornadas = 6;
    static constexpr int kNumFechas = 14;
    static constexpr uint16_t kCampeonInicial = 303;
    static constexpr int kPaisArgentina = 3;

    static const uint16_t kEntrantesDefecto[kNumEntrantes];
    // The group schedule: per matchday its two matches as (home, away) places 0..3 of the group.
    static const uint8_t kCalendarioGrupo[kNumJornadas][2][2];
    // Entry positions by country for the seasons after the first: country, first position, count
    // (Argentina's four come from the first division).
    struct CCupoPais {
        uint16_t pais;
        uint8_t desde;
        uint8_t num;
    };
    static const CCupoPais kCupos[9];

    CCopaLibertadores();
    ~CCopaLibertadores() override;

    void Reiniciar(uint16_t numeroFichero);
    bool ElegirParticipantes(bool porDefecto);
    // Frees the round storage; unless `soloLiberar`, re-creates it empty with the sizes of the rounds.
    bool CrearRondas(bool soloLiberar);
    void PonerEntrantesArgentinos(const uint16_t ids[4]);

    // Draws and the end of the groups, each acting only on its own phase and date.
    void SortearLiguilla(const CNXDate& fecha);
    void SortearOctavos(const CNXDate& fecha);
    void SortearCuartos(const CNXDate& fecha);
    void PonerSeparados(int ronda, int eliminatorias, int primeraSeparada);
    void SortearSemifinales(const CNXDate& fecha);
    void PrepararFinal(const CNXDate& fecha);
    void CerrarLiguilla();
    bool EsSegundoDeGrupo(uint16_t equipo) const;

    int GetFase() const { return m_nFase; }
    const CListaIds& Participantes() const { return m_Participantes; }
    const CListaIds& EquiposRonda(int r) const { return m_Equipos[r]; }
    CLista<CPartido>& PartidosRonda(int r) { return m_Partidos[r]; }
    const CLiguilla& Liguilla() const { return m_Liguilla; }
    // The last tie-break number of the group tables, one per entrant in the entrants' order.
    const CLista<uint16_t>& ValoresDesempate() const { return m_ValoresDesempate; }
    const uint16_t* EntrantesArgentinos() const { return m_EntrantesArgentinos; }
    bool Preparada() const { return m_bPreparada != 0; }

    // Framework interfaces.
    void PonerArgentinos(const CListaIds& lista) override;
    int GetFaseCopa() const override { return m_nFase; }

    bool CambioTemporada(int32_t nIgnorado, bool bPrimeraPasada, void** ppTraspaso) override;
    KLB_RESPUESTAS_NOMBRE
    char* GetNombre(char* buffer, int tam) override;
    char* GetNombreCorto(char* buffer, int tam) override;
    char* GetNombreGrupo(int grupo, char* buffer, int tam) override;
    char* DescribirFecha(int32_t grupo, const CNXDate& fecha, char* buffer, int tam) override;
    KLB_RESPUESTAS_REGISTRO
    KLB_RESPUESTAS_PARTIDOS
    KLB_RESPUESTAS_ENTRANTES
    bool EsCopaInternacional() override;
    KLB_RESPUESTAS_FECHAS
    bool EsPaisExtranjero(uint32_t pais) override;
    bool EstaLista() override;
    KLB_RESPUESTAS_DIA
    int GetRondasSuperadas(uint32_t equipo) override;
    KLB_RESPUESTAS_SANCIONES
    void AlAmonestacionesPartido(CJugador* pJugador, int amonestaciones, int32_t nIgnorado) override;
    void AnadirEstado(char* texto, int32_t nIgnorado1, int32_t nIgnorado2) override;
    const CImagenesCompeticion* Imagenes() const override { return ImagenesCompeticion(GetId()); }
    CEsquemaColores& GetEsquemaColores(CEsquemaColores& esquema) override;

protected:
    CListaIds m_Participantes;  // the season's entrants in entry order; emptied by the final
    CLiguilla m_Liguilla;       // the eight groups of four
    CLiguilla m_Liguilla2;      // never filled; saved as an empty container
    uint16_t m_EntrantesArgentinos[4] = {};  // next season's Argentine entrants; not saved
    int32_t m_nReservado = 0;
    int32_t m_nFase = kFaseEspera;
    uint8_t m_bPreparada = 0;
    CListaIds m_Equipos[kNumRondas];       // per round its clubs; 0 a place not yet known
    CLista<uint16_t> m_ValoresDesempate;   // last tie-break of the group tables, per entrant
    CLista<CPartido> m_Partidos[kNumRondas];
    CNXDate m_FechasIda[kNumRondas];       // entry 0 unused
    CNXDate m_FechasVuelta[kNumRondas];    // entry 0 unused
    CNXDate m_FechasLiguilla[kNumJornadas];
    // The match being played, for its keyword text.
    int32_t m_nFaseTexto = 0;
    int32_t m_nJornadaTexto = 0;
    uint8_t m_bIdaTexto = 0;

private:
    struct CCambioLibertadores {
        uint8_t m_nUsado = 1;
    };

    void PonerFechas();
    uint16_t ElegirDePais(int pais);
    // The saved record's fields, for both directions (CEscrituraCompeticion, CLecturaCompeticion).
    template <class Paso>
    void CamposRegistro(Paso r);
    bool ProcesarLiguilla(const CNXDate& fecha, bool preparar);
    bool ProcesarEliminatoria(int r, const CNXDate& fecha, bool preparar);
    bool ProcesarFinal(const CNXDate& fecha, bool preparar);
    void ReflejarVueltas(int r);
    // Whether round r's draw is due on the date: the phase the one before it, the round's ties
    // still without clubs, the date its first legs'.
    bool SorteoPendiente(int r, int faseAnterior, const CNXDate& fecha);
    // A drawn round: its second legs mirror the first, the draw is shown, the phase is the round.
    void CerrarSorteo(int r, const char* subtitulo);
    void MostrarSorteo(const char* subtitulo, int ronda, bool grupos);
    void AnotarPremio(uint16_t equipo, float importe);
    uint32_t IdActual() const;
    // Every place of the round known, or the round already drawn.
    bool RondaCompleta(int r) const;
    // Every match of the round played (a match with an empty side counts as settled).
    bool RondaJugada(int r) const;
    int Estadistica(uint32_t equipo, int tipo) override;
    // The group (0 to 7) of a club, -1 for none.
    int GrupoDe(uint16_t equipo) const;
};
