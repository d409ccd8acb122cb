// The polling hook moved to the shared controls; the effect panels keep importing it from here.
export { usePolling } from "@/shared/ui/usePolling";
