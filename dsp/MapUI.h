/*
 * Collects the address of each control's value from a unit's buildUserInterface calls, under two
 * keys. Box opens push their label onto the boxLabels stack inherited from PathBuilder, and
 * closeBox pops it, so each control is keyed by the boxes open at the time it is added. Every
 * button, slider, entry and bargraph goes through addControl.
 */
#pragma once

#include "PathBuilder.h"
#include "UI.h"

#include <map>
#include <string>

// Maps each control of one DSP unit instance, by full path and by bare label,
// to the address of its value inside that instance. Valid only while the
// instance lives.
class MapUI : public UI, public PathBuilder
{
public:
    // Box kind is not kept; only the label matters for paths.
    void openTabBox(const char* label) override { boxLabels.emplace_back(label); }
    void openHorizontalBox(const char* label) override { boxLabels.emplace_back(label); }
    void openVerticalBox(const char* label) override { boxLabels.emplace_back(label); }
    // Each call must pair with an earlier open, or the stack and later paths go wrong.
    void closeBox() override { boxLabels.pop_back(); }

    void addButton(const char* label, double* zone) override { addControl(label, zone); }
    void addCheckButton(const char* label, double* zone) override { addControl(label, zone); }
    // Initial value, range and step are ignored; only the address is kept.
    void addVerticalSlider(const char* label, double* zone, double, double, double, double) override
    {
        addControl(label, zone);
    }
    void addHorizontalSlider(const char* label, double* zone, double, double, double, double) override
    {
        addControl(label, zone);
    }
    void addNumEntry(const char* label, double* zone, double, double, double, double) override
    {
        addControl(label, zone);
    }
    // Bargraphs are mapped like inputs, so their zones can be read back.
    void addHorizontalBargraph(const char* label, double* zone, double, double) override
    {
        addControl(label, zone);
    }
    void addVerticalBargraph(const char* label, double* zone, double, double) override
    {
        addControl(label, zone);
    }

    // Soundfiles and per-zone declarations have no value address to map.
    void addSoundfile(const char*, const char*, Soundfile**) override {}
    void declare(double*, const char*, const char*) override {}

    // Map assignment overwrites on a duplicate key, so the last control added under a path or
    // label wins.
    std::map<std::string, double*> pathMap;
    std::map<std::string, double*> labelMap;

private:
    void addControl(const char* label, double* zone)
    {
        pathMap[buildPath(label)] = zone;
        labelMap[label] = zone;
    }
};
