// KLBWinRecordManager, the manager records screen (985): the twenty club records a human manager's
// season block or global block holds (attendances, biggest wins and defeats, money, best seasons),
// each with the clubs and the season that set it, and the block's ideal eleven. It only reads the
// blocks. CVentanaRecords is its scrolled table of records.
#pragma once
#include <cstdint>

#include "app/botones.h"
#include "app/klbgfxdialog.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/competitions/widgets/cabeceraoficina.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"

class CEquipo;
class CEstadisticasManager;
class KLBWinRecordManager;

// The table of records: 16 rows of the 20 from the scroll bar's position.
class CVentanaRecords : public CRORIridow {
public:
    explicit CVentanaRecords(KLBWinRecordManager& pantalla) : m_Pantalla(pantalla) {}
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    KLBWinRecordManager& m_Pantalla;
};

class KLBWinRecordManager : public CKlbGFXDialog {
public:
    static constexpr int kIdPantalla = 985;
    static constexpr int kNumRecords = 20;
    static constexpr int kFilasVisibles = 16;
    // Rows from this one on are the season records, hidden in the season view.
    static constexpr int kPrimerRecordTemporada = 12;
    static constexpr uint32_t kIdTemporada = 301, kIdGlobal = 302, kIdScroll = 100;
    // The ideal eleven's rows: the number right-aligned up to kXFinNumero, the foot's 12-pixel
    // picture after it and the mini flag (16 pixels) after that, before the name at 89.
    static constexpr int kXNumero = 36, kXFinNumero = 55, kXPie = 57, kXBandera = 71;

    KLBWinRecordManager() : m_Tabla(*this) {}
    ~KLBWinRecordManager() override;
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;
    void PaintWindow(CGFXDrawContext& dc) override;

    void VerTemporada(CRORIridow* control);
    void VerGlobal(CRORIridow* control);
    void DesplazarTabla(CRORIridow* control);

    const CEstadisticasManager* GetBloqueMostrado() const { return m_pMostrado; }
    bool MuestraTemporada() const { return m_pMostrado && m_pMostrado == m_pTemporada; }
    int GetPosicion() const;
    CVentanaRecords& Tabla() { return m_Tabla; }
    CBotonCasilla& BotonTemporada() { return m_BotonTemporada; }
    CBotonCasilla& BotonGlobal() { return m_BotonGlobal; }
    const CImagenesBoton& ImagenesBotones() const { return m_Bot; }
    CScrollBarKlb& Scroll() { return m_Scroll; }

    // The value column of record r of a block ("--" when it is not set, or for a season record in
    // the season view) and whether its context is drawn (set, and not hidden by the season view).
    static const char* TextoValor(char* buffer, size_t tam, const CEstadisticasManager& bloque, int r,
                                  bool vistaTemporada);
    static bool ContextoVisible(const CEstadisticasManager& bloque, int r, bool vistaTemporada);
    // No record set and no one in the ideal eleven: a block nothing has been kept in yet.
    static bool BloqueVacio(const CEstadisticasManager& bloque);

    GFXW_MAPA_MENSAJES();

private:
    void Mostrar(const CEstadisticasManager* bloque, bool temporada);

    const CEstadisticasManager* m_pTemporada = nullptr;
    const CEstadisticasManager* m_pGlobal = nullptr;
    const CEstadisticasManager* m_pMostrado = nullptr;
    CBotonCasilla m_BotonTemporada, m_BotonGlobal;
    CImagenesBoton m_Bot;
    CVentanaRecords m_Tabla;
    CScrollBarKlb m_Scroll;
    CCabeceraOficina m_Cabeceras;
};

