// CPretemporada: the pre-season friendlies of the human-managed clubs, arranged once a season from
// the pre-season dialog and played on five fixed dates without the players' statistics.
#pragma once
#include <cstdint>

#include "competitions/competicionungrupo.h"
#include "core/fecha.h"
#include "core/partido.h"
#include "platform/lienzo/lista.h"

// What passes between the friendlies and the pre-season dialog of one manager's club.
struct CDialogoPretemporada {
    static constexpr int kNumFechas = 5;

    // In.
    uint16_t m_nEquipo = 0;                             // the manager's club
    const CLista<uint16_t>* m_pReservados = nullptr;    // rivals booked by the managers asked before
    const CLista<int32_t>* m_pFechasReservadas = nullptr;  // the date (0..4) of each booking
    int32_t m_nBloqueados = 0;  // the first slots, taken by the club's summer tournaments (0..5)
    // Out: per date the rival (0 = none) and the venue's stadium (the club's own or the rival's).
    uint16_t m_anRival[kNumFechas] = {};
    uint16_t m_anEstadio[kNumFechas] = {};
};

struct CEnlacePretemporada {
    // Runs the pre-season dialog modally for one club and answers its result (915 accepted, or a
    // flow code). Not installed: nothing is shown and every slot stays empty.
    int (*m_pMostrarDialogo)(CDialogoPretemporada& dialogo) = nullptr;
};

CEnlacePretemporada& EnlacePretemporada();

class CPretemporada : public CCompeticionUnGrupo {
public:
    static constexpr int32_t kId = 8000;
    static constexpr int kNumFechas = CDialogoPretemporada::kNumFechas;
    static constexpr char kEtiqueta[] = "PRET";
    static constexpr int kLetrasEtiqueta = 4;
    // Clubs of one record at most: one per human manager.
    static constexpr int32_t kMaxClubes = 100;

    CPretemporada();
    ~CPretemporada() override;

    // Stores the update-file number, drops the arrays (not arranged) and takes the five dates.
    void Inicializar(uint16_t numeroFichero);
    // Releases the three arrays; unless only releasing, allocates them for the club count (empty
    // matches, no friendly arranged). False when nothing could be allocated (a count of 0).
    bool ReservarDatos(bool liberar);
    // How many of the club's summer tournaments take the first friendly dates (at most five).
    static int TorneosVeranoDe(uint16_t equipo);
    // The update file's name, "<drive>:actliga\PRETnnnn.CPT"; false when it does not fit.
    bool RutaFichero(char* ruta, int tam) const;

    bool TieneDatos() const { return m_bDatos; }
    int32_t GetNumClubes() const { return m_nClubes; }
    uint16_t GetClub(int c) const { return m_bDatos && c >= 0 && c < m_nClubes ? m_aClubes[c] : 0; }
    bool Arreglado(int c, int fecha) const;
    CPartido* Amistoso(int c, int fecha);

    // ---- Root answers ----
    bool CambioTemporada(int32_t nIgnorado, bool bPrimeraPasada, void** ppTraspaso) override;
    KLB_RESPUESTAS_NOMBRE
    // Its one group has no name of its own.
    char* GetNombreGrupo(int grupo, char* buffer, int tam) override
    {
        return CCompeticion::GetNombreGrupo(grupo, buffer, tam);
    }
    char* DescribirFecha(int32_t sub, const CNXDate& fecha, char* buffer, int tam) override;
    KLB_RESPUESTAS_REGISTRO
    bool BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam) override;
    KLB_RESPUESTAS_ENTRANTES
    int GetNumGrupos() override { return 1; }
    int GetNumFechas() override { return kNumFechas; }
    const CNXDate* GetFecha(int indice) override;
    bool EsPaisExtranjero(uint32_t) override { return false; }
    uint16_t GetCampeon() override { return 0; }
    uint16_t GetSubcampeon() override { return 0; }
    CNXDate& GetPrimeraFecha(CNXDate& fecha) override { return fecha = m_aFechas[0]; }
    CNXDate& GetUltimaFecha(CNXDate& fecha) override { return fecha = m_aFechas[kNumFechas - 1]; }
    bool ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar) override;
    int GetPuestoActual(uint32_t) override { return 0; }
    const char* GetTextoNivel(int nivel) override;
    // The friendlies stay out of the season totals of the statistics screen.
    bool TieneTablaJornadas() override { return false; }
    KLB_RESPUESTAS_SANCIONES
    const char* GetImagenCalendarioIndice(int indice) override;
    CEsquemaColores& GetEsquemaColores(CEsquemaColores& esquema) override;

private:
    // The record's fields in order, for both directions: written from the competition's own, read
    // into copies that are installed once whole.
    template <class Paso>
    static void CamposRegistro(Paso r, int32_t& clubes, CLista<uint16_t>& ids, CNXDate (&fechas)[kNumFechas],
                               CLista<CPartido>& partidos, CLista<uint8_t>& arreglados);
    // Asks every human manager in turn for his club's friendlies.
    void Arreglar();
    // The rival of club c's friendly on a date.
    uint16_t Rival(int c, int fecha) const;
    // A club's figure over its played friendlies: 0 played, 1 won, 2 drawn, 3 lost, 4 for, 5 against.
    int Estadistica(uint32_t equipo, int tipo) override;
    int32_t IdActual() const;
    // The five dates of the season under way.
    void PonerFechas();

    int32_t m_nClubes = 0;            // 0: not arranged this season
    bool m_bDatos = false;            // the three arrays exist
    CLista<uint16_t> m_aClubes;       // per club its team id, in the managers' order
    CLista<CPartido> m_aPartidos;     // [club * 5 + date]
    CLista<uint8_t> m_aArreglados;    // [club * 5 + date]: 1 when that friendly is arranged
    CNXDate m_aFechas[kNumFechas];
};
