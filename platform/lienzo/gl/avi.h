// CAviOut: the video writer of goal clips (RIFF AVI at 15 frames a second, full frames or Motion-JPEG); CAviLectura reads such files back.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class CGFX3DDevice;

// A picture of rows of 8-bit red, green and blue (top row first) as a JPEG file at a quality of
// 1..100; false when libjpeg fails or the rows are short.
bool GFXCodificaJpeg(const std::vector<uint8_t>& rgb, int ancho, int alto, int calidad, std::vector<uint8_t>& salida);

class CAviOut {
public:
    static constexpr uint32_t kDIB = 0x20424944;   // "DIB ": full frames, bottom-up rows
    static constexpr uint32_t kMJPG = 0x47504A4D;  // "MJPG": one JPEG picture per frame
    static constexpr int kFotogramasSegundo = 15;

    // The compressors offered in the goal-save dialog, by name.
    static std::vector<std::string> lstCompressors;
    static void MakeCompressorList();
    static void CleanCompressorList() { lstCompressors.clear(); }
    // The code of the compressor at an index of the list (full frames when out of range).
    static uint32_t Compressor(int indice);

    CAviOut() = default;
    ~CAviOut();
    CAviOut(const CAviOut&) = delete;
    CAviOut& operator=(const CAviOut&) = delete;

    // Size (1..4096 each way), bits (24 or 32), the program path of the file
    // and the compressor. 0 when accepted; -1 for a refused size, bits or
    // compressor, or a path holding "/" or ".." or one the path resolver refuses.
    int Init(int ancho, int alto, int bits, const char* ruta, uint32_t compresor);
    // Opens the file for writing; 0 when the save can start. The file is
    // written under a temporary name and takes its own at Close.
    int InitSave();
    // Adds one frame of 0xAARRGGBB pixels, rows top to bottom, `paso` pixels
    // from one row to the next; 0 when written.
    int CopyStreamData(const uint32_t* argb, int paso);
    // The device's picture scaled to the video's size.
    int CopyStreamData(const CGFX3DDevice& dispositivo);
    // Writes the index and the headers; 0 when the file is complete.
    int Close();
    int Frames() const { return static_cast<int>(m_aIndice.size()); }
    const std::string& RutaReal() const { return m_sReal; }

private:
    struct SEntrada {
        uint32_t nOffset, nTam;
    };
    void Cabeceras(std::vector<uint8_t>& h) const;

    int m_nAncho = 0, m_nAlto = 0, m_nBits = 32;
    uint32_t m_nCompresor = kDIB;
    std::string m_sReal, m_sTemporal;
    std::FILE* m_pFichero = nullptr;
    std::vector<SEntrada> m_aIndice;
    uint32_t m_nMayor = 0;  // the largest frame
    std::vector<uint8_t> m_aTrabajo;
};

// Reads an AVI written by CAviOut (a single video stream, full frames or Motion-JPEG).
class CAviLectura {
public:
    // Opens a file (program path). False for a missing, short or damaged file.
    bool Abre(const char* ruta);
    int Frames() const { return static_cast<int>(m_aFrames.size()); }
    int Ancho() const { return m_nAncho; }
    int Alto() const { return m_nAlto; }
    uint32_t Compresor() const { return m_nCompresor; }
    uint32_t MicrosegundosFrame() const { return m_nMicro; }
    uint32_t Rate() const { return m_nRate; }
    // Frame i as 0xFFRRGGBB pixels, rows top to bottom; false when it cannot be decoded.
    bool Frame(int i, std::vector<uint32_t>& argb) const;

private:
    std::vector<uint8_t> m_aDatos;
    std::vector<std::pair<std::size_t, std::size_t>> m_aFrames;  // offset and size in m_aDatos
    int m_nAncho = 0, m_nAlto = 0, m_nBits = 0;
    uint32_t m_nCompresor = 0, m_nMicro = 0, m_nRate = 0;
};
