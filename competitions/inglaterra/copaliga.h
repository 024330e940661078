// CCopaLigaInglesa: the League Cup, a knock-out cup of the 92 clubs of the four English divisions
// over seven rounds: two-legged first, second rounds and semi-finals, single matches with a replay
// in rounds 3 and 4 and the quarter-finals, and a final at the neutral ground replayed when level.
#pragma once
#include <cstdint>

#include "competitions/arrayscompeticion.h"
#include "competitions/bombo.h"
#include "competitions/imagenescompeticion.h"
#include "competitions/inglaterra/copaeliminatoria.h"
#include "core/fecha.h"

class CCopaLigaInglesa : public CCopaEliminatoriaIng {
public:
    static constexpr int32_t kId = 3002;
    static constexpr int kNumRondas = 7;
    static constexpr int kNumBombos = 6;
    static_assert(kNumBombos <= kMaxBombos);
    static constexpr int kFaseTerminada = 7;
    static constexpr int kFaseNueva = 8;
    static constexpr uint16_t kEstadioFinal = 9956;
    static constexpr int kEquiposRonda[kNumRondas] = {70, 50, 32, 16, 8, 4, 2};
    static constexpr int kTamBombo[kNumBombos] = {13, 22, 2, 24, 24, 7};
    static const uint16_t* const kBombosDefecto[kNumBombos];
    // Notices of a club knocked out and of one through to the next round or the final.
    static constexpr uint32_t kAvisoEliminado = 1081;
    static constexpr uint32_t kAvisoPasaRonda = 1082;

    // Two legs (rounds 1, 2 and the semi-finals) or one match with a replay.
    static bool IdaYVuelta(int ronda) { return ronda == 0 || ronda == 1 || ronda == 5; }

    CCopaLigaInglesa();
    ~CCopaLigaInglesa() override;
    void Reiniciar(uint16_t numeroFichero);
    // Fills the six pools from lists of 13, 22, 2, 24, 24 and 7 ids; false (every pool emptied) when
    // a list repeats an id.
    bool PonerBombos(const uint16_t* const listas[kNumBombos]) override;
    bool PrepararRondas(bool liberar) override;
    // The rounds' dates in the season under way.
    void PonerFechas() override;

    const CBombo& Bombo(int i) const { return m_aBombos[i]; }
    CLista<uint16_t>& Equipos(int ronda) { return m_aEquipos[ronda]; }
    CArrayPartidos& Partidos(int ronda) { return m_aPartidos[ronda]; }
    CArrayPartidos& PartidosVuelta(int ronda) { return m_aPartidosVuelta[ronda]; }
    // The round in progress, kFaseTerminada once the final is decided, kFaseNueva before the first round.
    int GetFase() const { return m_nFase; }
    const CNXDate& FechaIda(int ronda) const { return m_aFechaIda[ronda]; }
    const CNXDate& FechaVuelta(int ronda) const { return m_aFechaVuelta[ronda]; }

    const CDescriptorCompeticion& GetDescriptor() const override;
    char* DescribirFecha(int32_t nIgnorado, const CNXDate& fecha, char* buffer, int tam) override;
    bool Guardar(CNXOutputStream& fichero) override;
    bool Cargar(CNXInputStream& fichero) override;
    bool BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam) override;
    KLB_RESPUESTAS_ENTRANTES
    KLB_RESPUESTAS_FECHAS
    bool ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar) override;
    const char* GetTextoNivel(int nivel) override;
    void AlLesionar(CJugador* pJugador) override;
    CEsquemaColores& GetEsquemaColores(CEsquemaColores& esquema) override;
    // Its eight pictures (trophy in three sizes, draw, calendar in two sizes, results emblem and
    // champion background), from the framework's table of pictures.
    const CImagenesCompeticion* Imagenes() const override { return ImagenesCompeticion(kId); }

private:
    // Round 1's list from pools 4, 5 and 2.
    void LlenarPrimeraRonda() override;
    void ListasDeBombos(CLista<uint16_t> (&tablas)[4], CLista<uint16_t>* listas) override;
    void Sortear(int ronda);
    // The day's ties of the round in progress; false when a winner finds no place.
    bool JugarRonda(const CNXDate& fecha, bool preparar, bool& jugado);
    // A winner into the first empty place of the next round; false when there is none.
    bool Colocar(int ronda, uint16_t equipo);
    CRondas Rondas() override;
    // The record's fields after its head, for both directions: the pools, the draw's values, the
    // rounds (sized from the pools when read), their dates, the champion and the runner-up.
    template <class Paso>
    void CamposRegistro(Paso r);
    // The round name, with " - " and a leg word when given, into the buffer.
    static char* TextoRonda(int ronda, const char* pierna, char* buffer, int tam);

    CBombo m_aBombos[kNumBombos];
    int32_t m_anValores[3] = {0, 70, 50};
    CLista<uint16_t> m_aEquipos[kNumRondas];
    CArrayPartidos m_aPartidos[kNumRondas];
    CArrayPartidos m_aPartidosVuelta[kNumRondas];
    CNXDate m_aFechaIda[kNumRondas];
    CNXDate m_aFechaVuelta[kNumRondas];
};
