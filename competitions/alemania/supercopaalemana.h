// CSupercopaAlemana: the German pre-season cup of six clubs (id 4004): a first round between
// entrants 3 to 6, semi-finals of its winners against entrants 1 and 2 and a final, all single
// matches; the first two stages at second-division grounds, the final at a fixed stadium. The
// first division names the six clubs at the end of its season.
#pragma once
#include <cstdint>

#include "competitions/competicion.h"
#include "competitions/imagenescompeticion.h"
#include "core/fecha.h"
#include "core/partido.h"
#include "platform/lienzo/lista.h"

class CSupercopaAlemana : public CCompeticion {
public:
    static constexpr int32_t kId = 4004;
    static constexpr char kEtiqueta[] = "CLIGA";
    static constexpr int kNumEtapas = 3;
    static constexpr int kNumEntrantes = 6;
    static constexpr uint16_t kEstadioFinal = 415;
    static constexpr int kFaseSinEmpezar = 4;
    static constexpr int kFaseTerminada = 3;
    static constexpr int kIntentosSede = 10000;
    static const uint16_t kEntrantesDefecto[kNumEntrantes];
    static const CNXDate kFechasEtapas[kNumEtapas];  // the season 2000/01

    CSupercopaAlemana();
    ~CSupercopaAlemana() override;

    // The file number, the six default entrants, the stages created anew with their dates of the
    // season 2000/01, phase 4.
    void Reiniciar(uint16_t numeroFichero);
    // Empties the three stages (zero dates); unless only freeing, creates them again with 4, 4 and
    // 2 empty team places and 2, 2 and 1 match records.
    bool CrearEtapas(bool soloLiberar);
    // The stage steps, each acting in its own phase on a later day than the stage before.
    void PrepararPrimeraRonda(const CNXDate& fecha);
    void PrepararSemifinales(const CNXDate& fecha);
    void PrepararFinal(const CNXDate& fecha);

    int GetFase() const { return m_nFase; }
    uint16_t GetEntrante(int i) const { return i >= 0 && i < kNumEntrantes ? m_anEntrantes[i] : 0; }
    CLista<uint16_t>& EquiposEtapa(int e) { return m_aEquipos[e]; }
    CLista<CPartido>& PartidosEtapa(int e) { return m_aPartidos[e]; }
    const CNXDate& FechaEtapa(int e) const { return m_aFechas[e]; }

    // ---- Root answers ----
    bool CambioTemporada(int32_t nIgnorado, bool bPrimeraPasada, void** ppTraspaso) override;
    KLB_RESPUESTAS_NOMBRE
    char* GetNombre(char* buffer, int tam) override;
    char* GetNombreCorto(char* buffer, int tam) override;
    char* DescribirFecha(int32_t nIgnorado, const CNXDate& fecha, char* buffer, int tam) override;
    KLB_RESPUESTAS_REGISTRO
    uint16_t SetNumeroFichero(uint16_t numero) override;
    bool BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam) override;
    int GetNumEquipos() override { return kNumEntrantes; }
    uint16_t GetEquipo(int indice) override { return GetEntrante(indice); }
    bool EsParticipante(uint32_t equipo) override;
    int GetNumGrupos() override { return 1; }
    int GetNumEquiposGrupo(int grupo) override { return grupo == 0 ? kNumEntrantes : 0; }
    uint16_t GetEquipoGrupo(int grupo, int indice) override { return grupo == 0 ? GetEntrante(indice) : 0; }
    bool EsEquipoDeGrupo(int grupo, uint32_t equipo) override { return grupo == 0 && EsParticipante(equipo); }
    int GetNumFechas() override { return kNumEtapas; }
    const CNXDate* GetFecha(int indice) override;
    int GetLimiteExtranjerosPlantilla() override { return 0xFFFF; }
    const char* GetTextoLimitePlantilla() override;
    int GetLimiteExtranjerosAlineacion() override { return 6; }
    const char* GetTextoLimiteAlineacion() override;
    uint16_t GetCampeon() override { return m_nCampeon; }
    uint16_t GetSubcampeon() override { return m_nSubcampeon; }
    CNXDate& GetPrimeraFecha(CNXDate& fecha) override { return fecha = m_aFechas[0]; }
    CNXDate& GetUltimaFecha(CNXDate& fecha) override { return fecha = m_aFechas[2]; }
    bool ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar) override;
    // 0 the champion, 1 a finalist, 2 a semi-finalist, 3 any other club.
    int GetPuestoActual(uint32_t equipo) override;
    const char* GetTextoNivel(int nivel) override;
    KLB_RESPUESTAS_SANCIONES
    const CImagenesCompeticion* Imagenes() const override { return ImagenesCompeticion(GetId()); }
    CEsquemaColores& GetEsquemaColores(CEsquemaColores& esquema) override;

protected:
    // Venues of the two matches of a stage: grounds of second-division clubs, different from each
    // other and from both sides' own; a match without such a ground after the bounded search plays
    // at its home club's ground.
    void SedesNeutrales(int etapa);
    int Estadistica(uint32_t equipo, int tipo) override;
    uint32_t IdActual() const;
    static const char* NombreEtapa(int etapa);
    // The record for both directions (CEscrituraCompeticion, CLecturaCompeticion): its tag, the
    // stage, the entrants, each stage's date, matches and clubs, the champion and the runner-up.
    template <class Paso>
    void CamposRegistro(Paso r);

    uint16_t m_nNumeroFichero = 0;
    int32_t m_nFase = kFaseSinEmpezar;
    uint16_t m_anEntrantes[kNumEntrantes] = {};
    CLista<uint16_t> m_aEquipos[kNumEtapas];
    CLista<CPartido> m_aPartidos[kNumEtapas];
    CNXDate m_aFechas[kNumEtapas];
    uint16_t m_nCampeon = 0;
    uint16_t m_nSubcampeon = 0;
};
