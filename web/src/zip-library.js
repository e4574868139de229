// The zip writer, for output.js to import when it first zips.
export { zipSync } from 'fflate';
