// CAscensoArgentina: the Argentine promotion tournament, eight two-legged rounds from mid-May to
// late July that decide which second-division clubs go up and which first-division clubs go down,
// seeded from the second division's final groups and points per match and the first division's
// relegation averages; at the season change both divisions exchange their clubs through it.
#pragma once
#include <cstdint>

#include "competitions/argentina/reglasargentina.h"
#include "competitions/competicion.h"
#include "core/partido.h"

class CLigaArgentina;
class CLigaArgentinaB;

class CAscensoArgentina : public CConReglasArgentina<CCompeticion> {
public:
    static constexpr int32_t kId = 3006;
    static constexpr char kEtiqueta[] = "CASC";
    static constexpr int kRondas = 8;
    static constexpr int kEquiposRonda[kRondas] = {4, 2, 24, 14, 8, 4, 2, 4};
    static const CNXDate kFechasIda[kRondas];
    static const CNXDate kFechasVuelta[kRondas];

    struct CRonda {
        uint16_t m_nEquipos = 0;
        CLista<uint16_t> m_aEquipos;
        CLista<CPartido> m_aPartidos;  // first legs 0..n/2-1, second legs n/2..n-1
        CNXDate m_FechaIda, m_FechaVuelta;
        bool m_bIdaJugada = false, m_bVueltaJugada = false;
    };

    CAscensoArgentina();

    void Reiniciar(uint16_t numeroFichero);
    bool LiberarRondas(bool liberar);
    int GetFase() const { return m_nFase; }
    CRonda& Ronda(int r) { return m_aRondas[r]; }
    // The second division's points-per-match place (smaller is better; unknown teams last), from
    // its table as last worked out: ProcesarFecha works it out before a round's closing reads it.
    int Puesto(uint32_t equipo) const;
    // The winner of tie i of a round: points, then aggregate goals, then the earlier list entry.
    uint16_t GanadorEliminatoria(int ronda, int i);
    // Best-placed first.
    void OrdenarGanadores(uint16_t* lista, int n) const;
    uint16_t GetGanador1() const { return m_nGanador1; }
    uint16_t GetPerdedor1() const { return m_nPerdedor1; }
    uint16_t GetGanador6() const { return m_nGanador6; }
    uint16_t GetPerdedor6() const { return m_nPerdedor6; }
    const uint16_t* GetGanadoresPromocion() const { return m_anGanadoresPromocion; }
    const uint16_t* GetPerdedoresPromocion() const { return m_anPerdedoresPromocion; }

    // ---- Root answers ----
    bool CambioTemporada(int32_t nIgnorado, bool bPrimeraPasada, void** ppTraspaso) override;
    KLB_RESPUESTAS_NOMBRE
    char* GetNombre(char* buffer, int tam) override;
    char* GetNombreCorto(char* buffer, int tam) override;
    char* GetNombreGrupo(int grupo, char* buffer, int tam) override;
    char* DescribirFecha(int32_t bandera, const CNXDate& fecha, char* buffer, int tam) override;
    bool EscribirActualizacion() override { return true; }
    bool Guardar(CNXOutputStream& fichero) override;
    bool Cargar(CNXInputStream& fichero) override;
    uint16_t SetNumeroFichero(uint16_t numero) override;
    bool BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam) override;
    int GetNumEquipos() override { return 28; }
    uint16_t GetEquipo(int indice) override;
    bool EsParticipante(uint32_t equipo) override;
    int GetNumGrupos() override { return 1; }
    int GetNumEquiposGrupo(int grupo) override { return grupo == 0 ? 28 : 0; }
    uint16_t GetEquipoGrupo(int grupo, int indice) override { return grupo == 0 ? GetEquipo(indice) : 0; }
    bool EsEquipoDeGrupo(int grupo, uint32_t equipo) override { return grupo == 0 && EsParticipante(equipo); }
    int GetNumFechas() override { return 2 * kRondas; }
    const CNXDate* GetFecha(int indice) override;
    const char* GetTextoNivelObjetivo(int nivel) override;
    int GetNivelObjetivo(uint32_t equipo) override;
    bool LeerActualizacion() override;
    uint16_t GetCampeon() override { return m_nGanador1; }
    uint16_t GetSubcampeon() override { return m_nGanador6; }
    CNXDate& GetPrimeraFecha(CNXDate& fecha) override;
    CNXDate& GetUltimaFecha(CNXDate& fecha) override;
    KLB_RESPUESTAS_DIA
    int GetRondasSuperadas(uint32_t equipo) override;
    KLB_RESPUESTAS_SANCIONES
    void AnadirEstado(char* texto, int32_t nIgnorado1, int32_t nIgnorado2) override;

private:
    void PonerEquiposRonda(int r, const uint16_t* ids, int n);
    // Plays the legs of round r dated on the date; true when it was one of its dates.
    bool JugarRonda(int r, const CNXDate& fecha, bool decide, bool preparar);
    bool RondaDecidible(int r);
    // Points of the two sides of tie i over both legs (the later entry t(n-1-i) first).
    void PuntosEliminatoria(int r, int i, int& puntosTi, int& puntosTj, int& golesTi, int& golesTj) const;
    void CerrarSemifinales();
    void CerrarFinal();
    void CerrarPromocion(CLigaArgentina* liga, CLigaArgentinaB* b);
    void LimpiarResultados();
    int Estadistica(uint32_t equipo, int tipo) override;
    bool RondaContada(int r, bool jugados) const;

protected:
    // The round under way: 1 to 8, 9 once finished, 0 before the first draw.
    int32_t m_nFase = 0;

private:
    uint16_t m_nArchivo = 0;
    CRonda m_aRondas[kRondas];
    uint16_t m_anGanadores0[2] = {};  // worse placed first
    uint16_t m_anPerdedores0[2] = {};  // worse placed first
    uint16_t m_nGanador1 = 0, m_nPerdedor1 = 0;
    uint16_t m_anGanadores2[12] = {};
    uint16_t m_anGanadores3[7] = {};
    uint16_t m_anGanadores4[4] = {};
    uint16_t m_anGanadores5[2] = {};
    uint16_t m_nGanador6 = 0, m_nPerdedor6 = 0;
    uint16_t m_anGanadoresPromocion[2] = {};
    uint16_t m_anPerdedoresPromocion[2] = {};

    // The clubs each round has decided, named once for the record's save and its load.
    template <class Paso, class Ascenso>
    static void CamposClasificados(Paso paso, Ascenso& a);
    // The whole record, for both directions (CEscrituraCompeticion, CLecturaCompeticion).
    template <class Paso>
    void CamposRegistro(Paso r);
};
