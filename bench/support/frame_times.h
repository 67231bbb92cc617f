#pragma once

#include <vector>

/// Seconds of processor time that this thread has had. Other programs' turns do not count.
double ThreadSeconds();

/// How long each of a run's frames took, in seconds.
class FrameTimes {
public:
    void Add(double seconds) { m_Seconds.push_back(seconds); }
    /// The time that this share of the frames stayed within; 0 without frames.
    double Percentile(double share) const;

private:
    std::vector<double> m_Seconds;
};
