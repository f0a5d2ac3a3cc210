#pragma once
// The batch benchmarks' file of motors: a plant's list of `count` motors,
// every third on each supply, the speed or the torque known beside the
// power, efficiencies from 70 to 96 %, names as people write them.

#include <array>
#include <string>

namespace vorn::bench {

inline std::string MotorsCsv(int count) {
    constexpr std::array<const char*, 3> supplies = {"dc", "1ph", "3ph"};
    constexpr std::array<const char*, 3> volts = {"180", "230", "480"};
    std::string text = "name,speed,torque,power,supply,voltage,power_factor,efficiency\r\n";
    for (int i = 0; i < count; ++i) {
        const int s = i % 3;
        text.append("Conveyor drive ").append(std::to_string(i)).append(",");
        if (i % 2 == 0)
            text.append(std::to_string(900 + i % 2700)).append(",,");
        else
            text.append(",").append(std::to_string(5 + i % 400)).append(" lb-in,");
        text.append(std::to_string(0.25 + (i % 200) * 0.5)).append("hp,");
        text.append(supplies[s]).append(",").append(volts[s]).append(",");
        if (s != 0)
            text.append(std::to_string(0.7 + (i % 25) * 0.01));
        text.append(",").append(std::to_string(70 + i % 27)).append("\r\n");
    }
    return text;
}

} // namespace vorn::bench
