// CCopaInglesa: the FA Cup, eight single-match rounds for the 92 English league clubs and 32
// non-league clubs, level matches replayed at the other ground, the semi-finals on neutral grounds,
// the final at a fixed ground, and the European place that goes with it, settled by a play-off of
// the losing semi-finalists when both finalists already play in Europe.
#pragma once
#include <cstdint>

#include "competitions/arrayscompeticion.h"
#include "competitions/imagenescompeticion.h"
#include "competitions/inglaterra/copaeliminatoria.h"
#include "core/fecha.h"
#include "core/partido.h"

// An entrant pool with one distinct random number 0..10000 per club (saved, used by no draw).
struct CBomboNumerado {
    CLista<uint16_t> m_aIds;
    CLista<uint16_t> m_aNumeros;
    int GetNum() const { return m_aIds.GetNum(); }
    uint16_t GetId(int i) const { return m_aIds[i]; }
    bool Contiene(uint16_t id) const { return id && m_aIds.Buscar(id) >= 0; }
    // Takes the ids and draws the numbers; false when the two lists do not come out alike.
    bool Llenar(const uint16_t* ids, int n);
    void Vaciar()
    {
        m_aIds.RemoveAll();
        m_aNumeros.RemoveAll();
    }
    // Count, ids, numbers; throw the record failure when short (or, writing, when the lists disagree).
    void Escribir(CNXOutputStream& f) const;
    void Leer(CNXInputStream& f);
};

class CCopaInglesa : public CCopaEliminatoriaIng {
public:
    static constexpr int32_t kId = 3001;
    static constexpr int kNumRondas = 8;
    static constexpr int kNumBombos = 5;
    static_assert(kNumBombos <= kMaxBombos);
    static constexpr int kFaseTerminada = 8;
    static constexpr int kFaseNueva = 9;
    static constexpr uint16_t kEstadioFinal = 309;
    static constexpr uint16_t kEstadioPlayOff = 9956;
    static constexpr int32_t kAforoSemifinal = 30000;
    // Neutral grounds drawn for a semi-final before the best ground found is taken.
    static constexpr int kIntentosEstadio = 1000;
    static constexpr int kEquiposRonda[kNumRondas] = {80, 40, 64, 32, 16, 8, 4, 2};
    static constexpr int kTamBombo[kNumBombos] = {24, 24, 32, 20, 24};
    static const uint16_t* const kBombosDefecto[kNumBombos];
    static constexpr uint32_t kAvisoEliminado = 1081;
    static constexpr uint32_t kAvisoPasaRonda = 1082;

    CCopaInglesa();
    ~CCopaInglesa() override;
    void Reiniciar(uint16_t numeroFichero);
    bool PonerBombos(const uint16_t* const listas[kNumBombos]) override;
    bool PrepararRondas(bool liberar) override;
    // Every tie's match and replay dates in the season under way.
    void PonerFechas() override;
    // A neutral ground for a semi-final between the two clubs: a Premier League club's stadium
    // other than theirs (and than `otro`) with room for kAforoSemifinal; after kIntentosEstadio
    // draws, the largest such ground met, and without one the play-off ground.
    static uint16_t EstadioSemifinal(CCompeticion& premier, uint16_t a, uint16_t b, uint16_t otro);

    const CBomboNumerado& Bombo(int i) const { return m_aBombos[i]; }
    CLista<uint16_t>& Equipos(int r) { return m_aEquipos[r]; }
    CArrayPartidos& Partidos(int r) { return m_aPartidos[r]; }
    CArrayPartidos& Repeticiones(int r) { return m_aRepeticiones[r]; }
    // The round in progress, kFaseTerminada once the final is decided, kFaseNueva before the first round.
    int GetFase() const { return m_nFase; }
    const CNXDate& FechaPartido(int r, int i) const { return m_aFechasPartido[r][i]; }
    const CNXDate& FechaRepeticion(int r, int i) const { return m_aFechasRepeticion[r][i]; }
    bool HayPlayOff() const { return m_bPlayOff; }
    CPartido& PlayOff() { return m_PlayOff; }
    const CNXDate& FechaPlayOff() const { return m_FechaPlayOff; }

    const CDescriptorCompeticion& GetDescriptor() const override;
    char* DescribirFecha(int32_t nIgnorado, const CNXDate& fecha, char* buffer, int tam) override;
    bool Guardar(CNXOutputStream& fichero) override;
    bool Cargar(CNXInputStream& fichero) override;
    KLB_RESPUESTAS_PARTIDOS
    bool AlgunoTienePartido(const CNXDate& fecha, const CEquiposConsulta& equipos) override;
    KLB_RESPUESTAS_ENTRANTES
    KLB_RESPUESTAS_FECHAS
    // After its last date once the European place is settled (or with no entrants).
    bool TerminadaEn(const CNXDate& fecha) override;
    bool ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar) override;
    const char* GetTextoNivel(int nivel) override;
    void AlLesionar(CJugador* pJugador) override;
    const CImagenesCompeticion* Imagenes() const override { return ImagenesCompeticion(GetId()); }

    uint16_t m_idPlazaUEFA = 0;

private:
    void LlenarPrimeraRonda() override;
    // Also the European place and its play-off.
    void LimpiarResultado() override;
    void ListasDeBombos(CLista<uint16_t> (&tablas)[4], CLista<uint16_t>* listas) override;
    // False when the semi-finals cannot be given grounds (no Premier League).
    bool Sortear(int ronda);
    bool JugarRonda(const CNXDate& fecha, bool preparar, bool& jugado);
    void PlazaEuropea(const CNXDate& fecha, bool preparar);
    bool Colocar(int ronda, uint16_t equipo);
    CRondas Rondas() override;
    static char* TextoRonda(int ronda, bool repeticion, char* buffer, int tam);
    // The record's fields after the rounds, for both directions: the rounds' dates, champion,
    // runner-up and UEFA place, the play-off (its flag byte, only 1 sets it; its match when set;
    // read, the old one cleared first) and its date.
    template <class Paso, class Copa>
    static void CamposFinales(Paso r, Copa& c);

    CBomboNumerado m_aBombos[kNumBombos];
    CLista<uint16_t> m_aEquipos[kNumRondas];
    CArrayPartidos m_aPartidos[kNumRondas];
    CArrayPartidos m_aRepeticiones[kNumRondas];
    CLista<CNXDate> m_aFechasPartido[kNumRondas];
    CLista<CNXDate> m_aFechasRepeticion[kNumRondas];
    bool m_bPlayOff = false;
    CPartido m_PlayOff;
    CNXDate m_FechaPlayOff;
};
