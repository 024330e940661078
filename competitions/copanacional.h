// CCopaNacional: a national knock-out cup of 32 clubs of one country in five single-match rounds:
// entrants chosen from the first division, the second division and the country's other clubs,
// the home rule of its ties, the final at a fixed stadium, the cup's European place (with a
// play-off of the beaten semi-finalists when the finalists already have one), its saved record and
// its season change; it plays as one group, named by its name texts. A country's cup gives its
// own dates, lists, names and pictures.
#pragma once
#include <cstdint>

#include "competitions/bombo.h"
#include "competitions/competicionungrupo.h"
#include "core/fecha.h"
#include "core/partido.h"
#include "platform/lienzo/lista.h"

class CCopaNacional : public CCompeticionUnGrupo {
public:
    static constexpr int kNumRondas = 6;       // round 0 is kept but never played
    static constexpr int kFaseSinSortear = 7;  // entrants chosen, round 1 not drawn
    static constexpr int kFaseTerminada = 6;
    static constexpr int kNumEntrantes = 32;
    static constexpr int kIntentosSede = 10000;
    static constexpr int32_t kAforoDesempate = 30000;

    explicit CCopaNacional(const int32_t& id);
    // The cup's pictures: the table's entry for its id.
    const CImagenesCompeticion* Imagenes() const override { return ImagenesCompeticion(GetId()); }
    ~CCopaNacional() override;

    // ---- What a country's cup gives ----
    virtual const char* Etiqueta() const = 0;
    virtual const char* Prefijo() const = 0;
    virtual int32_t IdPrimera() const = 0;
    virtual int32_t IdSegunda() const = 0;
    virtual int Pais() const = 0;
    virtual CNXDate FechaRondaBase(int ronda) const = 0;  // the season 2000/01
    virtual uint16_t EstadioFinal() const = 0;
    virtual const char* NombreRonda(int ronda) const = 0;
    // The default division lists (zero-terminated arrays).
    virtual const uint16_t* PrimeraDefecto() const = 0;
    virtual const uint16_t* SegundaDefecto() const = 0;
    // A new cup of the same kind (the update file is tried on it first).
    virtual CCopaNacional* CrearVacia() const = 0;
    // The first round the cup plays; the rounds before it stay empty.
    virtual int PrimeraRonda() const { return 1; }

    // ---- Set-up and draws ----
    void Reiniciar(uint16_t numeroFichero);
    bool PrepararRondas(bool liberar);
    virtual bool ElegirParticipantes(const CBombo& primera, const CBombo& segunda, const CBombo& excluidos);
    // The draws a date's prepare pass makes, in this order: the first played round (a country
    // with its own first draw gives it), rounds up to the semi-finals, the final; a later round's
    // clubs are shuffled and paired by the country's rule (`EmparejarRondaSorteada`).
    virtual void SortearPrimeraRonda(const CNXDate& fecha);
    void SortearRonda(int ronda, const CNXDate& fecha);
    void SortearFinal(const CNXDate& fecha);
    // The home rule: whether the club drawn first (a) plays at home against b.
    bool JuegaEnCasaPrimero(uint16_t a, uint16_t b) const;
    // Decides the cup's European place (see the class comment); true when the play-off was played.
    // A country with its own rule for the place gives it.
    virtual bool DecidirPlazaEuropea(const CNXDate& fecha, bool preparar);
    // The steps of the place: the champion takes it when `clasificado` says he holds no place yet,
    // else the runner-up on the same terms (true when one of them took it); with both placed, the
    // beaten semi-finalists play for it on the day after the final at a ground of `sede`'s clubs
    // (extra time and penalties; true on the day it is played, an empty side losing by walkover).
    template <class Clasificado>
    bool PlazaDeFinalista(Clasificado&& clasificado)
    {
        if (!clasificado(m_nCampeon))
            m_nPlazaEuropa = m_nCampeon;
        else if (!clasificado(m_nSubcampeon))
            m_nPlazaEuropa = m_nSubcampeon;
        else
            return false;
        return true;
    }
    bool JugarDesempatePlaza(CCompeticion* sede, const CNXDate& fecha, bool preparar);
    // Sets every round's date to its date of the season under way.
    void PonerFechasRondas();

    int GetFase() const { return m_nFase; }
    bool EntrantesValidos() const { return m_bValidos; }
    uint16_t GetPlazaEuropa() const { return m_nPlazaEuropa; }
    const CBombo& BomboPrimera() const { return m_BomboPrimera; }
    const CBombo& BomboSegunda() const { return m_BomboSegunda; }
    const CBombo& BomboOtros() const { return m_BomboOtros; }
    const CBombo& Entrantes() const { return m_BomboEntrantes; }
    CLista<uint16_t>& EquiposRonda(int r) { return m_aEquipos[r]; }
    CLista<CPartido>& PartidosRonda(int r) { return m_aPartidos[r]; }
    CLista<CNXDate>& FechasRonda(int r) { return m_aFechas[r]; }
    CPartido* GetDesempate() { return m_pDesempate; }
    const CNXDate& GetFechaDesempate() const { return m_FechaDesempate; }
    // Whether a club is human-managed (its team record has a club office).
    static bool EsHumano(uint16_t equipo);

    // ---- Root answers ----
    bool CambioTemporada(int32_t nIgnorado, bool bPrimeraPasada, void** ppTraspaso) override;
    char* DescribirFecha(int32_t nIgnorado, const CNXDate& fecha, char* buffer, int tam) override;
    KLB_RESPUESTAS_REGISTRO
    KLB_RESPUESTAS_PARTIDOS
    bool AlgunoTienePartido(const CNXDate& fecha, const CEquiposConsulta& equipos) override;
    KLB_RESPUESTAS_ENTRANTES
    KLB_RESPUESTAS_FECHAS
    bool EstaLista() override;
    KLB_RESPUESTAS_DIA
    int GetRondasSuperadas(uint32_t equipo) override;
    KLB_RESPUESTAS_SANCIONES

protected:
    // The second pass of the season change once the first pass handed the cup on (`*ppTraspaso`
    // set): the cup starts anew with the entrants of both divisions in their new memberships (the
    // divisions come first in the list, so they have already moved to the new season). False when
    // the pass has nothing to do or a division is missing.
    bool EmpezarConDivisiones(void** ppTraspaso);
    // Whether the entrants' pots leave out the clubs a pot refuses (else every club goes in).
    virtual bool FiltraBombos() const { return false; }
    // The entrants' first step: the rounds sized, both divisions' pots kept, and the pot of the
    // country's other clubs drawn one at a time (64 clubs in the three pots at the most), leaving
    // out those of both divisions and `excluidos`.
    void FormarBomboOtros(const CBombo& primera, const CBombo& segunda, const CBombo& excluidos);
    // Adds to a pot the clubs of a list (a zero ends the default lists) and answers it.
    void AnadirABombo(CBombo& bombo, const uint16_t* ids, int n) const;
    void LlenarBombo(CBombo& bombo, const uint16_t* ids) const;

    // The day's change bits of each round's prepared matches (kNumRondas values).
    virtual const uint32_t* BitsRondas() const;
    // The ties of a round drawn after the first (the final too): the home rule of `EmparejarRonda`.
    virtual void EmparejarRondaSorteada(int ronda, bool final) { EmparejarRonda(ronda, final); }

    // ---- The draws' steps the countries' cups share ----
    // A percentage 0..99 from the game's generator.
    static int Porcentaje();
    // The entrants' shares nA, nB, nC of the three pots (pA, pB and pC clubs) for n places: from
    // three quarters of the first pot, half of the second and the rest from the third, evened out
    // to n by random steps. False when every pot is taken whole short of n.
    static bool RepartirPlazas(int pA, int pB, int pC, int n, int& nA, int& nB, int& nC);
    // Adds `cuantos` entrants from a pot, each at a random place of it, drawn again on an empty
    // place or a club already in; false when the pot has no such club left.
    bool TomarDelBombo(const CBombo& bombo, int cuantos);
    // The human-managed clubs of a pot that are not entrants, counted while `ocupadas` places and
    // those counted before it stay within `plazas`.
    int HumanosFuera(const CBombo& bombo, int ocupadas, int plazas) const;
    // Whether an entrant could make room for a human-managed club: a computer-managed one.
    bool HayEntranteQuitable() const;
    // Whether the first played round is to be drawn: the entrants chosen, its ties not paired.
    bool PrimeraRondaPorSortear(int ronda) const;
    // Whether a later round is to be drawn on the date: the previous round is the phase, the
    // round's ties are not paired and the previous round's first date is behind.
    bool RondaPorSortear(int ronda, const CNXDate& fecha) const;
    // Shuffles a round's clubs with 1,001 random swaps.
    void BarajarRonda(int ronda);
    // Ties of a drawn round from its team list: home rule and the home club's ground (or the
    // final's stadium).
    void EmparejarRonda(int ronda, bool final);
    // The same with the home side by a coin toss.
    void EmparejarAlAzar(int ronda, bool final);
    // The same with the first club at home when it comes from the pot of the other clubs.
    void EmparejarPorBombo(int ronda);
    // Shows the drawn round (or hands it to the online game); a flow result leaves the date.
    void MostrarSorteo(int ronda);
    // The current round's matches on the date, from round `primeraRonda` to the final: the
    // prepare pass sets the gate, the day's bits of the round (`bitsRonda[r]`), extra time and
    // penalties; the play pass sends each winner to the next round (a tie with an empty side is a
    // walkover) and the final's winner is the champion. Whether a match of the date was handled.
    bool JugarRondaFecha(const CNXDate& fecha, bool bSoloPreparar, int primeraRonda, const uint32_t* bitsRonda);
    // The end of a date once both finalists are known: the European place decided, the cup over.
    // Answers `hecho`, or true when the place's play-off was handled.
    bool CerrarFecha(const CNXDate& fecha, bool bSoloPreparar, bool hecho);
    int Estadistica(uint32_t equipo, int tipo) override;
    int32_t IdCompeticionActual() const;
    // TienePartido for a set of clubs in one pass, from round `primeraRonda`: the rounds' matches
    // and the drawn clubs of rounds still to be paired, then the European place's play-off.
    bool AlgunoJuegaDesde(int primeraRonda, const CNXDate& fecha, const CEquiposConsulta& equipos);

    // The record's four pots, for both directions.
    template <class Paso, class Copa>
    static void CamposBombos(Paso r, Copa& c);
    // The record's fields after the pots, for both directions: the rounds' clubs, matches and
    // dates, champion, runner-up and European place, the place's play-off and its date.
    template <class Paso, class Copa>
    static void CamposRondas(Paso r, Copa& c);

    int m_nFase = kFaseSinSortear;
    bool m_bValidos = false;
    CBombo m_BomboPrimera;
    CBombo m_BomboSegunda;
    CBombo m_BomboOtros;
    CBombo m_BomboEntrantes;
    CLista<uint16_t> m_aEquipos[kNumRondas];
    CLista<CPartido> m_aPartidos[kNumRondas];
    CLista<CNXDate> m_aFechas[kNumRondas];
    uint16_t m_nPlazaEuropa = 0;
    CPartido* m_pDesempate = nullptr;
    CNXDate m_FechaDesempate;
    bool m_bLeyendoFichero = false;
};
