#include "QVSettings.h"
#include "ContainerTestSupport.h"
#include "QVUserDataFolder.h"

#include <cstdlib>

TEST(QVSettings, OneSettingsFileInTheDataFolder)
{
    TemporaryDataFolder data;
    juce::ApplicationProperties properties;
    properties.setStorageParameters(QVSettings::createOptions(data.get()));
    EXPECT_EQ(properties.getCommonSettings(true)->getFile(),
              data.get().getChildFile("QVVentrexRack.settings"));
    EXPECT_EQ(properties.getUserSettings()->getFile(), data.get().getChildFile("QVVentrexRack.settings"));
}

TEST(QVSettings, InstancesKeepWhatTheOtherSaved)
{
    TemporaryDataFolder data;
    juce::ApplicationProperties first, second;
    first.setStorageParameters(QVSettings::createOptions(data.get()));
    second.setStorageParameters(QVSettings::createOptions(data.get()));
    second.getCommonSettings(true); // opened before the first instance writes

    ASSERT_TRUE(QVSettings::setAndSave(first, "sizeRatio", 0.6));
    ASSERT_TRUE(QVSettings::setAndSave(second, "notification_menu_show", false));

    juce::PropertiesFile reread(data.get().getChildFile("QVVentrexRack.settings"),
                                QVSettings::createOptions(data.get()));
    EXPECT_DOUBLE_EQ(reread.getDoubleValue("sizeRatio"), 0.6);
    EXPECT_TRUE(reread.containsKey("notification_menu_show"));
}

TEST(QVUserDataFolder, FollowsXdgConfigHome)
{
    TemporaryDataFolder data;
    const char* previous = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = previous != nullptr ? previous : "";
    setenv("XDG_CONFIG_HOME", data.get().getFullPathName().toRawUTF8(), 1);
    EXPECT_EQ(QVUserDataFolder::get(), data.get().getChildFile("Quovane").getChildFile("Ventrex Rack"));
    setenv("XDG_CONFIG_HOME", "relative/ignored", 1);
    EXPECT_EQ(QVUserDataFolder::get().getParentDirectory().getParentDirectory(),
              juce::File::getSpecialLocation(juce::File::userApplicationDataDirectory));
    if (previous != nullptr)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}
